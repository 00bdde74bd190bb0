// imagediff A.png B.png [--tolerance T] [--max-share S]
// Compares two pictures of the same size pixel by pixel. A pixel differs when
// one of its colour channels is more than T (default 8 of 255) apart; the
// pictures match when at most the share S (default 0.001) of their pixels
// differ. Prints the count and the largest channel difference, and exits 0
// when they match, 1 when they do not (or differ in size), 2 for a bad
// command line or an unreadable file. Screenshots of the same frame drawn by
// two GL dialects agree this way even where rounding differs by a step.
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

bool Load(const char* path, Picture& out) {
  int channels = 0;
  out.pixels.reset(stbi_load(path, &out.width, &out.height, &channels, 3));
  if (!out.pixels) std::fprintf(stderr, "imagediff: cannot read %s: %s\n", path, stbi_failure_reason());
  return out.pixels != nullptr;
}

int Usage() {
  std::fprintf(stderr, "usage: imagediff A.png B.png [--tolerance 0..255] [--max-share 0..1]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* paths[2] = {nullptr, nullptr};
  int tolerance = 8;
  double maxShare = 0.001;
  int given = 0;
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    if (std::strcmp(argv[i], "--tolerance") == 0 && i + 1 < argc) {
      tolerance = static_cast<int>(std::strtol(argv[++i], &end, 10));
      if (*end || tolerance < 0 || tolerance > 255) return Usage();
    } else if (std::strcmp(argv[i], "--max-share") == 0 && i + 1 < argc) {
      maxShare = std::strtod(argv[++i], &end);
      if (*end || !(maxShare >= 0 && maxShare <= 1)) return Usage();
    } else if (argv[i][0] != '-' && given < 2) {
      paths[given++] = argv[i];
    } else {
      return Usage();
    }
  }
  if (given != 2) return Usage();
  Picture a, b;
  if (!Load(paths[0], a) || !Load(paths[1], b)) return 2;
  if (a.width != b.width || a.height != b.height) {
    std::printf("imagediff: sizes differ: %dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
    return 1;
  }
  const long total = static_cast<long>(a.width) * a.height;
  long differing = 0;
  int largest = 0;
  for (long p = 0; p < total; ++p) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.pixels.get()[p * 3 + c] - b.pixels.get()[p * 3 + c]));
    largest = std::max(largest, worst);
    if (worst > tolerance) ++differing;
  }
  const double share = static_cast<double>(differing) / static_cast<double>(total);
  const bool match = share <= maxShare;
  std::printf("imagediff: %ld of %ld pixels differ by more than %d (share %.5f, largest difference %d): %s\n", differing,
              total, tolerance, share, largest, match ? "match" : "DIFFERENT");
  return match ? 0 : 1;
}
