/*
 * Hands out models by name, reading the XML file on the first request and returning the same
 * object afterwards.
 */
#include "engine/render/mesh/Model.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/render/mesh/ModelReader.h"
#include "engine/scene/Resources.h"

namespace {

struct Models : Service {
    std::map<std::string, Model> byName;
};

}  // namespace

const Model& Model::named(const std::string& name) {
    auto& models = service<Models>().byName;
    if (const auto found = models.find(name); found != models.end()) return found->second;
    // Read before anything is stored, so a faulty file leaves no entry behind.
    Model model = readModel(Resources::expanded("models/" + name + ".xml"));
    model.name = name;
    return models.emplace(name, std::move(model)).first->second;
}
