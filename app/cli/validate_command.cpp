#include "validate_command.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/game_classes.h"
#include "platform/content_directories.h"
#include "platform/content_validation.h"

namespace cg::cli {

void addValidateCommand(CLI::App& app) {
    auto directories = std::make_shared<std::vector<std::string>>();
    CLI::App* cmd = app.add_subcommand("validate",
                                       "Load every template and data asset and report each problem (file, "
                                       "field, message); exit 1 when there is any");
    cmd->add_option("--content", *directories,
                    "A content directory; may be given several times, later ones add and replace by name "
                    "(default: the shipped content)");
    cmd->callback([directories] {
        std::vector<std::filesystem::path> dirs(directories->begin(), directories->end());
        if (dirs.empty()) dirs = contentDirectories();
        ClassRegistry classes;
        registerGameClasses(classes);
        int code = validateContent(classes, dirs, std::cout);
        std::cout.flush();
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace cg::cli
