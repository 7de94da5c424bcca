#include "content/pack.h"
#include "small_book.h"

namespace fern::baker {
namespace {

using Output = SmallBook;

TEST_F(Output, OnlyAChangedPieceIsBakedAgain) {
    const auto count = [](const std::filesystem::path& folder) { return filesBelow(folder, ".webp").size(); };
    const std::size_t sizes = bake().pictures.front().files.size();
    ASSERT_EQ(count(folders.cache), 2 * sizes);

    write("stork.svg", storkDrawing("#00f"));
    bake();
    EXPECT_EQ(count(folders.cache), 3 * sizes);
    EXPECT_EQ(count(folders.output), 2 * sizes) << "the old picture must leave the book";
}

TEST_F(Output, APackReadsBackWholeOrNotAtAll) {
    write("clip.yaml", "clips: {a: {frames: 30, layers: [{name: s, figure: stork}], script: 1-30 s walk 90 0}}");
    const std::string bytes = content::pack(bake());
    EXPECT_EQ(content::pack(content::unpack(bytes)), bytes);

    for (const std::size_t place : {std::size_t{0}, std::size_t{22}, bytes.size() / 2, bytes.size() - 1}) {
        std::string damaged = bytes;
        ++damaged[place];
        EXPECT_THROW(content::unpack(damaged), content::ContentError) << place;
        EXPECT_THROW(content::unpack(bytes.substr(0, place)), content::ContentError) << place;
    }
}

}  // namespace
}  // namespace fern::baker
