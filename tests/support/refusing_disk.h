#pragma once

namespace support {

/// What the disk under the service's database does to its writes.
enum class DiskTrouble {
    None,
    Full,    ///< Every write fails as on a full disk.
    Broken,  ///< Every write and every flush fails with an I/O error.
};

/// While it lives, the databases opened go through a file layer that refuses writes on demand, as a full or a
/// failing disk would; reads go on. Make it before the services.
class RefusingDisk {
public:
    RefusingDisk();
    ~RefusingDisk();
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    void set(DiskTrouble trouble);
};

}  // namespace support
