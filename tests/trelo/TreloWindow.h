#pragma once
// A test's in-memory Trelo window with a fixed seed source, and helpers to fill it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "trelo/windows/MemoryDisplay.h"

namespace trelo {

inline constexpr std::uint32_t TestSeed = 12345;

struct TreloWindow {
    std::unique_ptr<MemoryDisplay> owned = std::make_unique<MemoryDisplay>();
    MemoryDisplay& w = *owned;
    TEngine& engine = *w.engine;
    DisplayHandlers& handlers = *w.handlers;
    int reseeds = 0;

    TreloWindow()
    {
        w.random.setSeedSource([this] {
            ++reseeds;
            return TestSeed;
        });
    }

    // Node counts, bias switch, tolerance and maximum iteration as a condition file sets them.
    void conditions(const std::string& inputs, const std::string& hidden,
                    const std::string& outputs, bool bias, const std::string& tolerance = "0",
                    const std::string& maxIter = "10")
    {
        w.EditNofIpNd.setText(inputs);
        w.EditNofHdNd.setText(hidden);
        w.EditNofOpNd.setText(outputs);
        w.CheckBox2.setChecked(bias);
        w.EditTolranc.setText(tolerance);
        w.EditMaxIter.setText(maxIter);
    }
};

// A file under a fresh temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("trelo-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this))))
    {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }

    std::string write(const std::string& name, const std::vector<std::string>& lines) const
    {
        std::ofstream out(path_ / name, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
        return (path_ / name).string();
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace trelo
