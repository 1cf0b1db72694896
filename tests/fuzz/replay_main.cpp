// Runs the fuzz target over fixed inputs where there is no fuzzer (the g++ builds): the files named
// on the command line, then a few hundred inputs of each kind from a fixed seed. Exit 0 when none
// of them crashed or failed a check of the target.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::vector<std::uint8_t>& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        Run({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    std::mt19937 random(20'251'226);
    auto byte = [&random] { return static_cast<std::uint8_t>(random()); };
    int runs = 0;
    for (std::uint8_t control = 0; control < 16; ++control) {
        Run({control});
        for (int input = 0; input < 12; ++input, ++runs) {
            std::vector<std::uint8_t> bytes(1 + random() % 600);
            for (std::uint8_t& b : bytes) b = byte();
            bytes[0] = control;
            Run(bytes);
        }
    }
    std::printf("replayed %d inputs\n", argc - 1 + 16 + runs);
    return 0;
}
