/*
 * Turns a store's list of load problems into a text report and an exit status. The store lives
 * just for the call and the report works on pointers into its list, so both stay inside the try
 * block.
 */
#include "platform/content_validation.h"

#include <algorithm>
#include <set>

#include "platform/content_store.h"

namespace cg {

int validateContent(const ClassRegistry& classes, const std::vector<std::filesystem::path>& directories,
                    std::ostream& out) {
    try {
        ContentStore store(classes);
        store.load(directories);
        std::vector<const ContentError*> problems;
        for (const ContentError& p : store.problems()) problems.push_back(&p);
        // Sorting by file alone, and stably, keeps each file's problems in the order they were
        // recorded.
        std::stable_sort(problems.begin(), problems.end(),
                         [](const ContentError* a, const ContentError* b) { return a->file() < b->file(); });
        std::set<std::string> files;
        for (const ContentError* p : problems) {
            out << p->what() << '\n';
            files.insert(p->file());
        }
        std::string counts = std::to_string(store.templates().size()) + " templates, " +
                             std::to_string(store.assets().size()) + " data assets";
        if (problems.empty()) {
            out << "content OK: " << counts << '\n';
            return 0;
        }
        out << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in " << files.size()
            << (files.size() == 1 ? " file" : " files") << " (" << counts << ")\n";
        return 1;
    } catch (const std::exception& e) {
        // An exception ends the report with one line and also gives 1; lines already written stay.
        out << "error: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace cg
