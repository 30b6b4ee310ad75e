#pragma once

// The tool's own version, the project's version in CMake: compared with the
// published releases by the update check and shown in the update messages and
// the About box.
namespace ToolVersion {
constexpr int Major = VELMORA_VERSION_MAJOR;
constexpr int Minor = VELMORA_VERSION_MINOR;
constexpr int Patch = VELMORA_VERSION_PATCH;
}
