/*
 * Rebuilds object trees and assets from payloads. For trees, `readStructure` first makes all
 * objects and components and numbers them; `readNextComponent` then fills in the fields one
 * component at a time, so that `TreeReader` can spread the work over several calls. References are
 * stored as numbers, which match only while this side counts in the same order as the writer.
 * Format errors are thrown as DataErrors, with the path put in front by the outer functions.
 */
#include "engine/base/lists.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/storage_format.h"

namespace adeda::storage {
namespace {

// Trees and assets are walked recursively, so a file may not nest them without bound.
constexpr int kDeepestNesting = 100;

class Reader : public FieldReader {
public:
    using FieldReader::FieldReader;
    /// Of a payload that its file keeps as it is, whose lists can be left there.
    Reader(std::string_view payload, std::string file) : FieldReader(payload), file_(std::move(file)) {}

    // Must run once before any component's fields are read, since those may refer to objects that
    // come later in the file.
    void readStructure() {
        std::vector<const ComponentType*> types;
        for (const std::string& name : take<std::vector<std::string>>()) {
            types.push_back(findComponentType(name));
            if (!types.back()) throw DataError("there is no component class " + name);
        }
        std::vector<std::pair<SceneObject*, int>> objectsAndDepths;
        for (ObjectRecord& record : take<std::vector<ObjectRecord>>()) {
            // Only objects already built count as parents, so a record that names itself or a
            // later one is refused, and no cycle can arise.
            require(record.parent == -1 || isIndexOf(record.parent, objectsAndDepths),
                    "an object has no parent");
            const auto [parent, depth] = elementOrEmpty(objectsAndDepths, record.parent);
            // A root has depth 0 and hands 1 to its children, so a chain may be 100 objects long;
            // the next one is refused.
            require(depth < kDeepestNesting, "objects are nested too deeply");
            objectsAndDepths.emplace_back(&build(record, parent, types), depth + 1);
        }
    }

    bool hasComponentsLeft() const { return nextComponent_ < components_.size(); }

    void readNextComponent() {
        Component& component = *components_[nextComponent_++];
        const std::size_t start = bytesLeft();
        component.storedFields(*this);
        // Taken before the stored length is read, so it covers the fields alone: 500 bytes left
        // before and 460 after make 40. Any other stored length means that the class now reads
        // different fields than were written, and everything after would be read from the wrong
        // place.
        const std::size_t length = start - bytesLeft();
        if (take<std::uint32_t>() != length) {
            throw DataError("the fields of " + std::string(componentTypeName(component.type())) +
                            " have changed");
        }
    }

    std::shared_ptr<Asset> readAsset() {
        const AssetType* type = findAssetType(take<std::string>());
        require(type != nullptr, "an asset is of an unknown class");
        // An asset's fields can embed further assets, which come back here through `asset`. The
        // outermost counts as 1, so 99 levels are allowed.
        require(++assetDepth_ < kDeepestNesting, "assets are nested too deeply");
        std::shared_ptr<Asset> asset = type->create();
        asset->name = take<std::string>();
        asset->storedFields(*this);
        --assetDepth_;
        return asset;
    }

    std::vector<Handle<SceneObject>> roots;

private:
    // Tells where the next `size` bytes lie in the file, or nothing if the payload was packed,
    // since its positions then don't match the file's. At position 100 with 900 bytes left, the
    // passage starts at 116 in a file of 1016 bytes.
    std::optional<FilePassage> passageOf(std::size_t size) const override {
        if (file_.empty() || size > bytesLeft()) return std::nullopt;
        const std::uint64_t fileSize = kHeaderSize + position() + bytesLeft();
        return FilePassage{file_, kHeaderSize + position(), size, fileSize};
    }

    template <class T>
    T take() {
        T value{};
        (*this)(value);
        return value;
    }

    template <class List>
    auto takeNumbered(const List& list) {
        const auto number = take<std::int32_t>();
        // The number comes from the file, so it is checked against what has been numbered so far.
        require(isIndexOf(number, list), "a reference leads nowhere");
        return list[number];
    }

    SceneObject& build(ObjectRecord& record, SceneObject* parent,
                       const std::vector<const ComponentType*>& types) {
        // Checked before anything is made. `setLocalPose` would merely log a pose that is not
        // finite and keep the old one, and the load would seem to have worked.
        require(record.layer < 32 && isFinite(record.position) && isFinite(record.rotation) &&
                    isFinite(record.scale),
                "an object has an impossible layer or pose");
        SceneObject& object = Lifecycle::make(std::move(record.name), Lifecycle::Origin::Stored, parent);
        if (!parent) roots.emplace_back(object);
        object.setTag(std::move(record.tag));
        object.setLayer(record.layer);
        object.hideFlags = record.hideFlags;
        object.setActive(record.active);
        object.setLocalPose(record.position, record.rotation);
        object.setLocalScale(record.scale);
        // An object takes the next number and its components the ones after it, as in the writer's
        // `describe`. An object with two components takes 0, 1 and 2, and the next object is 3.
        numbered_.push_back(object.key());
        for (const ComponentRecord& stored : record.components) {
            require(stored.type < types.size(), "a component has no class");
            Component& component = Lifecycle::attach(object, *types[stored.type]);
            component.setEnabled(stored.enabled);
            numbered_.push_back(component.key());
            components_.emplace_back(component);
        }
        return object;
    }

    void reference(ObjectKey& key) override {
        const auto link = take<Link>();
        if (link == Link::None) {
            key = {};
        } else if (link == Link::Numbered) {
            // May point forward as well as back, because `readStructure` has numbered all objects
            // and components by now.
            key = takeNumbered(numbered_);
        } else {
            key = resources::loadTemplate(take<std::string>()).key();
            require(key.resolve() != nullptr, "a template that it needs is not in the index");
        }
    }

    void asset(std::shared_ptr<Asset>& asset) override {
        const auto link = take<Link>();
        if (link == Link::None) {
            asset = nullptr;
        } else if (link == Link::Numbered) {
            asset = takeNumbered(assets_);
        } else if (link == Link::Embedded) {
            asset = readAsset();
            // Numbered only once its fields are read, so an asset embedded in it gets the lower
            // number: the inner one 0, the outer one 1. The writer counts the same way.
            assets_.push_back(asset);
        } else {
            asset = resources::loadAsset(take<std::string>()).shared();
            require(asset != nullptr, "an asset that it needs is not in the index");
        }
    }

    std::vector<ObjectKey> numbered_;
    std::vector<Handle<Component>> components_;
    std::vector<std::shared_ptr<Asset>> assets_;
    std::size_t nextComponent_ = 0;
    int assetDepth_ = 0;
    std::string file_;
};

}  // namespace

std::shared_ptr<Asset> readAsset(const std::string& path) {
    const FileContents contents = readFileContents(path);
    return inContext(path, [&] {
        Reader reader(contents.payload, contents.keptAsItIs ? path : std::string());
        std::shared_ptr<Asset> asset = reader.readAsset();
        // Bytes left over mean that the class reads fewer fields than were written.
        reader.require(reader.bytesLeft() == 0, "the asset's fields have changed");
        return asset;
    });
}

// The reader keeps a view of `payload`, so the two live together at a fixed place on the heap. The
// order of the members matters: `path` and `payload` must be set before `reader` is made from
// them.
struct TreeReader::Progress {
    Progress(std::string filePath, FileContents contents)
        : path(std::move(filePath)),
          payload(std::move(contents.payload)),
          reader(payload, contents.keptAsItIs ? path : std::string()) {}

    std::string path;
    std::string payload;
    Reader reader;
};

TreeReader::TreeReader(std::string path, FileContents contents)
    : progress_(std::make_unique<Progress>(std::move(path), std::move(contents))) {
    inContext(progress_->path, [&] { progress_->reader.readStructure(); });
}

// Defined here because `Progress` is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
TreeReader::~TreeReader() = default;

// The budget is checked before each component, never within one, so a call can overshoot: with
// 1000 bytes and components of 600, it reads two. A budget of 0 reads nothing and just reports
// whether anything is left.
bool TreeReader::readSome(std::size_t bytes) {
    Reader& reader = progress_->reader;
    const std::size_t start = reader.bytesLeft();
    inContext(progress_->path, [&] {
        while (reader.hasComponentsLeft() && start - reader.bytesLeft() < bytes) reader.readNextComponent();
    });
    return !reader.hasComponentsLeft();
}

float TreeReader::progress() const {
    // Measured in bytes of the whole payload, so it starts above 0: the constructor has already
    // read the class names and records.
    return 1 -
           static_cast<float>(progress_->reader.bytesLeft()) / static_cast<float>(progress_->payload.size());
}

const std::vector<Handle<SceneObject>>& TreeReader::roots() const {
    return progress_->reader.roots;
}

}  // namespace adeda::storage
