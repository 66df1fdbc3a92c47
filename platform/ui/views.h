// Builds nodes from view templates: the QML files among the packaged resources.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/node.h"

namespace brisko {

// A template is missing or does not compile.
struct ViewError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Views {

// The scene whose canvas has the layer holders and the block panel.
inline constexpr std::string_view kStartScene = "Scenes/Start";

// A path has no extension; a leading "Assets/Resources/" is ignored.
bool Exists(std::string_view path);

// A new view named after its template with "(Clone)" appended, as the last child of `parent` or at the top
// of the scene. Throws ViewError.
Node Instantiate(std::string_view path, const Node& parent = {});

// Another view like `node`, active and as its template has it: `node` is a Template item, or was itself
// built by Instantiate or Copy. Any other node gives a bare node of its size, and an empty one nothing.
Node Copy(const Node& node, const Node& parent = {});

// Rows, columns and layouts at and below `node` (default: everywhere) place their children now, not at
// the next drawing.
void FinishLayout(const Node& node = {});

// In the next frame, forgets the compiled templates and the pictures that nothing shows or holds.
void UnloadUnusedResources();

}  // namespace Views

// A packaged template, as a resource.
struct ViewTemplate {
    std::string path;

    // Empty when there is no such template.
    static ViewTemplate Load(std::string_view path) { return {std::string(Views::Exists(path) ? path : "")}; }

    explicit operator bool() const { return !path.empty(); }
    Node Instantiate(const Node& parent = {}) const { return Views::Instantiate(path, parent); }
};

}  // namespace brisko
