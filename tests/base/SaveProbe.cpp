// Saves one text through SafeFileWriter, so that tests can run the save in a process
// of its own under fault injection or a signal: save_probe FILE TEXT [backup|die]
// [SIZE]. With SIZE the text is repeated up to that many bytes; "die" kills the process
// with SIGKILL after the text is written and before it is committed. Exit code 0 when
// saved, 1 with the reason on stderr when the save failed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/FileError.h"
#include "base/SafeFileWriter.h"

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    try {
        const bool backup = argc > 3 && std::strcmp(argv[3], "backup") == 0;
        const bool die = argc > 3 && std::strcmp(argv[3], "die") == 0;
        std::string text = argv[2];
        if (argc > 4 && !text.empty()) {
            const std::size_t size = std::strtoull(argv[4], nullptr, 10);
            while (text.size() < size)
                text += text;
            text.resize(size);
        }
        vell::SafeFileWriter writer(
            argv[1], backup ? vell::BackupPolicy::KeepPrevious : vell::BackupPolicy::None);
        writer.Write(text);
        if (die)
            std::raise(SIGKILL);
        writer.Commit();
        return 0;
    } catch (const vell::EFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
