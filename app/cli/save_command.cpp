/*
 * Registers two nested commands that pass their file arguments to showSaveFile and packSaveFile,
 * and turns a nonzero result into the program's exit code.
 */
#include "save_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "persistence/save_file_tool.h"

namespace cg {

void addSaveCommand(CLI::App& app) {
    CLI::App* save = app.add_subcommand("save", "Inspect and pack save files");
    // A bare `save` is a parse error, unlike the bare program name.
    save->require_subcommand(1);

    // Shared with the callback, because parsing fills the string after this function has returned.
    auto showFile = std::make_shared<std::string>();
    CLI::App* show = save->add_subcommand("show", "Print the archive text stored in a save file");
    show->add_option("FILE", *showFile, "save file")->required();
    show->callback([showFile] {
        if (int code = showSaveFile(*showFile, std::cout, std::cerr); code != 0)
            throw CLI::RuntimeError(code);
    });

    // The pack callback holds both strings for the same reason.
    auto textFile = std::make_shared<std::string>();
    auto outFile = std::make_shared<std::string>();
    CLI::App* pack = save->add_subcommand("pack", "Write an archive text as a save file");
    pack->add_option("TEXTFILE", *textFile, "file holding the archive text")->required();
    pack->add_option("OUT", *outFile, "save file to write")->required();
    pack->callback([textFile, outFile] {
        if (int code = packSaveFile(*textFile, *outFile, std::cerr); code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace cg
