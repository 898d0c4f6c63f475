// The bake's side of recipe.h.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/recipe.h"
#include "engine/scene/storage.h"

namespace adeda::content {

/// What one recipe made, and what its results refer to.
struct RecipeResults {
    storage::Index made;
    std::vector<std::string> filesNeeded;

    void storedFields(Fields& f) { f(made, filesNeeded); }
};

/// In order of name.
std::vector<Recipe> allRecipes();
/// Writes the recipe's files below `folder`. Throws std::runtime_error for a broken rule. Once in a process.
RecipeResults runRecipe(const Recipe& recipe, const std::string& folder);

}  // namespace adeda::content
