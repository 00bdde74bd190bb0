#pragma once
// The skills by kind; the numbers are the skill tables' SkillType values.
namespace tiptoe {

enum class ESkillType { None = 0, Gun = 1, Reducer = 2, Potion = 3, Shoe = 4, Briefcase = 5 };

/// "Gun", "Reducer", ... for log lines.
inline const char* SkillTypeName(ESkillType type) {
  switch (type) {
    case ESkillType::None: return "None";
    case ESkillType::Gun: return "Gun";
    case ESkillType::Reducer: return "Reducer";
    case ESkillType::Potion: return "Potion";
    case ESkillType::Shoe: return "Shoe";
    case ESkillType::Briefcase: return "Briefcase";
  }
  return "?";
}

}  // namespace tiptoe
