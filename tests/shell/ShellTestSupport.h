#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// POSIX
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A fresh folder per test, removed afterwards; `Path` ends in '/' like the
// settings folder.
class CTempFolder {
public:
    CTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavolette-shell-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        m_path = pattern;
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string Path() const { return m_path.string() + "/"; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    // Names of everything in the folder, to catch stray temporary files.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void WriteWhole(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// While alive, every file write fails as on a full disk (also for root,
// whom file permissions do not stop).
class CDiskFull {
public:
    CDiskFull()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_old;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~CDiskFull()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CDiskFull(const CDiskFull&) = delete;
    CDiskFull& operator=(const CDiskFull&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// While alive, `folder` takes no new files: it is made read-only, and root,
// whom that does not stop, checks files as the unprivileged user "nobody"
// meanwhile (the file-system user id drops root's file rights).
class CReadOnlyFolder {
public:
    explicit CReadOnlyFolder(const std::string& folder) : m_folder(folder)
    {
        ::chmod(m_folder.c_str(), 0555);
        if (::geteuid() == 0)
            ::setfsuid(NOBODY);
    }
    ~CReadOnlyFolder()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
        ::chmod(m_folder.c_str(), 0700);
    }
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

private:
    static constexpr uid_t NOBODY = 65534;
    std::string m_folder;
};
