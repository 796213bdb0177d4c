// Replays a fuzz target's inputs: every file of the folders given (seeds and
// regressions) goes to LLVMFuzzerTestOneInput once, in name order. A fault
// ends the process (a crash, a sanitizer report or a failed oracle); a
// missing or empty folder of seeds is an error, so a target never passes
// with nothing to read.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    const fs::path folder(argv[i]);
    if (!fs::is_directory(folder)) {
      if (i == 1) {
        std::fprintf(stderr, "No seeds folder %s\n", folder.c_str());
        return 2;
      }
      continue;  // a target with no regressions yet
    }
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  }
  if (files.empty()) {
    std::fprintf(stderr, "No inputs to replay\n");
    return 2;
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s (%zu bytes)\n", file.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::fprintf(stderr, "Replayed %zu inputs\n", files.size());
  return 0;
}
