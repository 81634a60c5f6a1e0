#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

/// While it lives, no file of the process can grow, as on a full disk, and no mount or privilege is needed for it.
/// What a file holds already can still be read and overwritten in place, as on a full disk, and SQLite meets it where
/// a full disk stops it: it cannot grow the index of its log at opening, and reports "disk I/O error". A write that
/// would grow a file fails with EFBIG rather than ENOSPC, which SQLite reports as an I/O error rather than as a full
/// disk, and the storage takes both alike. Standard output too cannot grow while it is a file rather than a pipe.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{.rlim_cur = 0, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { makeRoom(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    /// The disk has room again before the end of this object's life.
    void makeRoom()
    {
        if (_full) {
            setrlimit(RLIMIT_FSIZE, &_before);
            std::signal(SIGXFSZ, _signal);
            _full = false;
        }
    }

private:
    rlimit _before{};
    void (*_signal)(int) = nullptr;
    bool _full = true;
};

}
