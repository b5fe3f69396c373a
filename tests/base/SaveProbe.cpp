// Saves one text through SafeFileWriter, so that tests can run the save in a process
// of its own under fault injection: save_probe FILE TEXT [backup]. Exit code 0 when
// saved, 1 with the reason on stderr when the save failed.
#include <cstdio>
#include <cstring>

#include "base/FileError.h"
#include "base/SafeFileWriter.h"

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    try {
        const bool backup = argc > 3 && std::strcmp(argv[3], "backup") == 0;
        vell::SafeFileWriter writer(
            argv[1], backup ? vell::BackupPolicy::KeepPrevious : vell::BackupPolicy::None);
        writer.Write(argv[2]);
        writer.Commit();
        return 0;
    } catch (const vell::EFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
