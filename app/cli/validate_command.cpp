/*
 * Checks content in two passes: validateContent goes through the directories and reports to
 * standard output, and only when it returns 0 is the ResourceLoader started to see whether the
 * content holds together. Either pass can set the exit code, which leaves the callback as
 * CLI::RuntimeError.
 */
#include "validate_command.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/common_constants.h"
#include "core/resource_loader.h"
#include "game/game_classes.h"
#include "platform/content_directories.h"
#include "platform/content_validation.h"
#include "platform/error.h"

namespace cg::cli {

void addValidateCommand(CLI::App& app) {
    // Owned jointly with the callback, which reads the list after parsing.
    auto directories = std::make_shared<std::vector<std::string>>();
    CLI::App* cmd = app.add_subcommand("validate",
                                       "Load every template and data asset and report each problem (file, "
                                       "field, message); exit 1 when there is any");
    cmd->add_option("--content", *directories,
                    "A content directory; may be given several times, later ones add and replace by name "
                    "(default: the shipped content)");
    cmd->callback([directories] {
        std::vector<std::filesystem::path> dirs(directories->begin(), directories->end());
        // Directories given on the command line replace the default list instead of adding to it.
        if (dirs.empty()) dirs = contentDirectories();
        ClassRegistry classes;
        registerGameClasses(classes);
        int code = validateContent(classes, dirs, std::cout);
        if (code == 0) {
            // Clean files can still disagree as a whole (two keywords with one word): building the
            // registry the way the game does finds that.
            try {
                ResourceLoader::initialize(classes, dirs);
                // The pointer outlives the registry it came from, so after the shutdown it may be
                // compared with null but not followed.
                const Template* constants = ResourceLoader::getPrefabNoWarning(CommonConstants::kTemplateName);
                ResourceLoader::shutdown();
                if (!constants) {
                    std::cout << "registry: the content has no template " << CommonConstants::kTemplateName
                              << " (the game's common constants)\n";
                    code = 1;
                }
            } catch (const GameError& e) {
                // A refusal to build counts as a content problem, so it goes to standard output
                // with the rest of the report.
                std::cout << "registry: " << e.what() << "\n";
                code = 1;
            }
        }
        std::cout.flush();
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace cg::cli
