// The archive's classes as the C# game declares them, for the interoperability
// test: compiled with mcs into an assembly named "Tiptoe" and run with mono.
//   mono Tiptoe.exe write <file>         serializes the test's fully populated archive
//   mono Tiptoe.exe copy <in> <out>      deserializes <in> and serializes what it read to <out>
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

public enum ELanguage { EN = 0, CN = 1, HK = 2, JA = 3, KO = 4, FR = 5, DE = 6, IT = 7, PT = 8, ES = 9 }
public enum ELevelType { Normal = 0, Space = 1, Football = 2, Mirror = 3, Hard = 4, Glass = 5, Dark = 6, Kill = 7, Small = 8 }
public enum ESignInState { NotSignIn = 0, CanSignIn = 1, AlreadySignIn = 2 }

[Serializable] public class SNewbieGuideInfo { public bool _unlockGun, _unlockReducer, _unlockPotion; }
[Serializable] public class SLevelUnlockInfo { public int _curLevelIndex, _cardIndex = -1, _moneyBoxIndex = -1; }
[Serializable] public class SItemData { public int _gunNum, _reducerNum, _potionNum; }
[Serializable] public class SSkinArchiveInfo {
  public int _curSkinID = 1; public List<int> _skinUnlockList = new List<int>(); public float _SkinProgress; public int _SkinDropIndex;
}
[Serializable] public class STrailingArchiveInfo {
  public int _curTrailingID; public List<int> _trailingUnlockList = new List<int>();
  public List<int> _trailingShowList = new List<int>(); public int _tryOutIndex;
}
[Serializable] public class SSkillArchiveInfo { public int _level = 1; public float _coolDown; }
[Serializable] public class SPlotPackageArchiveInfo {
  public int _unlockParam, _curLevelIndex, _maxPlayLevel, _levelIndexData; public bool _isCashing;
}
[Serializable] public class SSignInData {
  public List<ESignInState> _signInState = new List<ESignInState>();
  public int _timeYear, _timeMonth, _timeDay, _yetSignInNumber, _loginNumber, _oneDayNumber;
}

[Serializable] public class ArchivedData_Character {
  public double _recordMinute;
  public bool _isAudio = true;
  public bool _isAudioBGM = true;
  public int _languageIndex;
  public ELanguage _textLanguageType = ELanguage.CN;
  public bool _textPlotUnlocked;
  public int _gameNumber;
  public int _levelIndexData;
  public int _windowsADIdentifier;
  public int _moneyNumber;
  public bool _isVibrate;
  public int _isRateUs;
  public SNewbieGuideInfo _guideInfo;
  public SLevelUnlockInfo _levelUnlockInfo;
  public SItemData _itemData;
  public int _keyNumber;
  public int _openRewardNumber;
  public SSkinArchiveInfo _skinArchiveInfo;
  public STrailingArchiveInfo _TrailingArchiveInfo;
  public List<SSkillArchiveInfo> _skillArchiveInfoList;
  public Dictionary<ELevelType, SPlotPackageArchiveInfo> _plotPackageArchiveInfoDic;
  public SSignInData _signInData;
  public List<int> _taskUidList;
}

public static class Program {
  static void AddAll(List<int> list, params int[] values) { foreach (int v in values) list.Add(v); }

  // The same values as the C++ tests' FullArchive().
  static ArchivedData_Character Full() {
    var d = new ArchivedData_Character();
    d._recordMinute = 29440000.25;
    d._isAudio = false;
    d._isAudioBGM = false;
    d._languageIndex = (int)ELanguage.ES;
    d._textLanguageType = ELanguage.JA;
    d._textPlotUnlocked = true;
    d._gameNumber = 1234;
    d._levelIndexData = 87;
    d._windowsADIdentifier = 5;
    d._moneyNumber = 987654;
    d._isVibrate = true;
    d._isRateUs = -1;
    d._guideInfo = new SNewbieGuideInfo { _unlockGun = true, _unlockReducer = false, _unlockPotion = true };
    d._levelUnlockInfo = new SLevelUnlockInfo { _curLevelIndex = 86, _cardIndex = 85, _moneyBoxIndex = 80 };
    d._itemData = new SItemData { _gunNum = 3, _reducerNum = 7, _potionNum = 11 };
    d._keyNumber = 3;
    d._openRewardNumber = 9;
    d._skinArchiveInfo = new SSkinArchiveInfo { _curSkinID = 14, _SkinProgress = 0.75f, _SkinDropIndex = 6 };
    AddAll(d._skinArchiveInfo._skinUnlockList, 1, 2, 3, 5, 8, 13, 14, 21, 34);
    d._TrailingArchiveInfo = new STrailingArchiveInfo { _curTrailingID = 4, _tryOutIndex = 2 };
    AddAll(d._TrailingArchiveInfo._trailingUnlockList, 1, 2, 4, 6, 9);
    AddAll(d._TrailingArchiveInfo._trailingShowList, 3, 5, 7);
    d._skillArchiveInfoList = new List<SSkillArchiveInfo>();
    for (int i = 0; i < 6; ++i) d._skillArchiveInfoList.Add(new SSkillArchiveInfo { _level = 1 + i, _coolDown = 2.5f * i });
    d._plotPackageArchiveInfoDic = new Dictionary<ELevelType, SPlotPackageArchiveInfo>();
    for (int type = 1; type <= 8; ++type)
      d._plotPackageArchiveInfoDic.Add((ELevelType)type, new SPlotPackageArchiveInfo {
        _unlockParam = type, _curLevelIndex = type + 1, _maxPlayLevel = type + 2, _levelIndexData = 10 * type,
        _isCashing = type % 2 == 0 });
    d._signInData = new SSignInData { _timeYear = 2027, _timeMonth = 1, _timeDay = 4, _yetSignInNumber = 3,
                                      _loginNumber = 4, _oneDayNumber = 2 };
    foreach (var s in new[] { ESignInState.AlreadySignIn, ESignInState.AlreadySignIn, ESignInState.AlreadySignIn,
                              ESignInState.CanSignIn, ESignInState.NotSignIn, ESignInState.NotSignIn,
                              ESignInState.NotSignIn })
      d._signInData._signInState.Add(s);
    d._taskUidList = new List<int>();
    AddAll(d._taskUidList, 101, 102, 103, 205, 206, 301, 302, 303, 304);
    return d;
  }

  // The game's archives name its library by the simple name "Tiptoe" (type names
  // inside generic arguments keep the full assembly name).
  sealed class SimpleLibraryName : SerializationBinder {
    public override void BindToName(Type type, out string assemblyName, out string typeName) {
      assemblyName = type.Assembly == typeof(Program).Assembly ? "Tiptoe" : null;
      typeName = null;
    }
    public override Type BindToType(string assemblyName, string typeName) {
      return Type.GetType(typeName + ", " + assemblyName) ?? typeof(Program).Assembly.GetType(typeName);
    }
  }

  static BinaryFormatter Formatter() { return new BinaryFormatter { Binder = new SimpleLibraryName() }; }

  static void Save(ArchivedData_Character d, string path) {
    using (var f = new FileStream(path, FileMode.Create)) Formatter().Serialize(f, d);
  }

  public static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "write") {
      Save(Full(), args[1]);
      return 0;
    }
    if (args.Length == 3 && args[0] == "copy") {
      object read;
      using (var f = new FileStream(args[1], FileMode.Open)) read = Formatter().Deserialize(f);
      var d = read as ArchivedData_Character;
      if (d == null) { Console.Error.WriteLine("not an ArchivedData_Character: " + read); return 3; }
      Save(d, args[2]);
      return 0;
    }
    Console.Error.WriteLine("usage: Tiptoe.exe write <file> | copy <in> <out>");
    return 2;
  }
}
