/*
 * Converts between XML property lists and Value trees by way of libplist. Reading bounds the
 * text's size and container count before libplist sees it, then walks the parsed tree recursively,
 * with `toValue` and the two container functions calling each other. One value too deep rejects
 * the whole text. Writing visits a Value with NodeMaker, which builds a matching tree to be
 * printed. Owning pointers release the libplist trees, cursors and buffers.
 */
#include "platform/storage/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace platform {
namespace {

using OwnedTree = std::unique_ptr<void, decltype([](plist_t tree) { plist_free(tree); })>;
template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

// The root is at depth 0, so a container may sit at depth 32, but an item inside it would be at 33
// and is refused.
constexpr int maxDepth = 32;

/// libplist frees a tree by recursion, even one that it rejects, so deep nesting must never reach it.
/// Counting the containers bounds the depth in a way that closing tags hidden in comments cannot fool.
bool hasTooManyContainers(std::string_view xml) {
    constexpr int maxContainers = 30'000;
    int containers = 0;
    // Only opening tags count: `<array><dict></dict></array>` gives 2. One inside a comment counts
    // as well, which errs on the strict side, as nesting cannot go deeper than the count.
    for (auto at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        const auto tag = xml.substr(at + 1);
        if (tag.starts_with("array") || tag.starts_with("dict")) ++containers;
    }
    return containers > maxContainers;
}

template <class T>
T fetch(void (*getter)(plist_t, T*), plist_t node) {
    // Zeroed first, so the result is defined even when the getter writes nothing.
    T result{};
    getter(node, &result);
    return result;
}

std::optional<Value> toValue(plist_t node, int depth);

std::optional<Value> toArray(plist_t node, int depth) {
    const Allocated<void> cursor(fetch(plist_array_new_iter, node));
    Array array;
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(node, cursor.get(), &item);
        // The item belongs to the tree and is not freed here; a null one marks the end.
        if (item == nullptr) return array;
        auto value = toValue(item, depth + 1);
        if (!value) return std::nullopt;
        array.push_back(std::move(*value));
    }
}

std::optional<Value> toDictionary(plist_t node, int depth) {
    const Allocated<void> cursor(fetch(plist_dict_new_iter, node));
    Dictionary dictionary;
    for (;;) {
        char* name = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, cursor.get(), &name, &item);
        // The name, unlike the item, is a copy that the caller must free, on the early returns
        // too.
        const Allocated<char> key(name);
        if (item == nullptr || !key) return dictionary;
        auto value = toValue(item, depth + 1);
        if (!value) return std::nullopt;
        dictionary.insert_or_assign(key.get(), std::move(*value));
    }
}

std::optional<Value> toValue(plist_t node, int depth) {
    if (depth > maxDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return fetch(plist_get_bool_val, node) != 0;
        case PLIST_UINT: return static_cast<std::int64_t>(fetch(plist_get_uint_val, node));
        case PLIST_REAL: return fetch(plist_get_real_val, node);
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_ARRAY: return toArray(node, depth);
        case PLIST_DICT: return toDictionary(node, depth);
        default: return Value();
    }
}

/// Builds the libplist node for each kind of value; the caller owns the result.
struct NodeMaker {
    plist_t operator()(std::monostate) const { return plist_new_string(""); }
    plist_t operator()(bool flag) const { return plist_new_bool(flag ? 1 : 0); }
    plist_t operator()(std::int64_t integer) const {
        // The cast keeps the bits: -1 is handed over as 2^64 - 1, and the opposite cast in
        // `toValue` makes it -1 again.
        return plist_new_uint(static_cast<std::uint64_t>(integer));
    }
    plist_t operator()(double real) const { return plist_new_real(real); }
    plist_t operator()(const std::string& text) const { return plist_new_string(text.c_str()); }

    plist_t operator()(const Array& array) const {
        plist_t node = plist_new_array();
        // Appending passes the child to the array, so freeing the root frees them all.
        for (const Value& item : array) plist_array_append_item(node, std::visit(*this, item.content()));
        return node;
    }

    plist_t operator()(const Dictionary& dictionary) const {
        plist_t node = plist_new_dict();
        for (const auto& [key, item] : dictionary) {
            plist_dict_set_item(node, key.c_str(), std::visit(*this, item.content()));
        }
        return node;
    }
};

}  // namespace

std::optional<Value> parsePropertyList(std::string_view xml) {
    // libplist takes a 32-bit length, and the cast below would cut a longer one.
    if (xml.size() > std::numeric_limits<std::uint32_t>::max() || hasTooManyContainers(xml))
        return std::nullopt;
    const std::string terminated(xml);  // libplist may look one byte past the length it is given.
    plist_t root = nullptr;
    plist_from_xml(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    const OwnedTree tree(root);
    // No tree means that the text was not parsed, which is not the same as a null value.
    return tree ? toValue(root, 0) : std::nullopt;
}

std::string formatPropertyList(const Value& value) {
    const OwnedTree tree(std::visit(NodeMaker(), value.content()));
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(tree.get(), &text, &length);
    const Allocated<char> xml(text);
    // The result is copied by its length before `xml` frees the buffer.
    return {xml.get(), length};
}

}  // namespace platform
