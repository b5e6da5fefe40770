// Shared rules: rounding, saturation, money text, resource paths and folders, operations.
#include "CoreFixture.h"
#include "platform/core/GameMath.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

namespace mc::test {

// Two kinds of check share this code: tables that pair inputs with expected results for plain
// functions, and CoreTest cases that work on state shared across the process. Assets are
// registered as factories under a path, and listing and loading look them up there. A component
// publishes methods under a name, and a node finds them by that name when it is called or a
// message is broadcast. The random generator is static, so its sequence depends on the last seed
// set.
TEST(GameMath, RoundsHalvesToEven) {
    struct Case {
        double in;
        int32_t out;
    };
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond int32, such
    // as 1e12, must be clamped before conversion, because converting them directly is undefined in
    // C++.
    const Case cases[] = {
        {2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4},         {0.5, 0},
        {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(roundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(roundToInt(2.5f), 2);
}

TEST(GameMath, SaturatesInt32Sums) {
    EXPECT_EQ(saturatingAdd(2147483600, 100), 2147483647);
    // The minimum is written as a subtraction because 2147483648 does not fit an int, so its
    // negated literal would have a wider type.
    EXPECT_EQ(saturatingAdd(-2147483600, -100), -2147483647 - 1);
    EXPECT_EQ(saturatingAdd(5, -7), -2);
    EXPECT_EQ(saturateToInt32(int64_t(1) << 40), 2147483647);
}

TEST(GameMath, FormatsN0) {
    struct Case {
        double in;
        const char* out;
    };
    // Rounding comes before grouping: 1499.5 goes to the even 1500 and then gets its comma. -0.4
    // rounds to zero and must lose its sign.
    const Case cases[] = {
        {0, "0"},          {999, "999"},         {1000, "1,000"}, {1234567, "1,234,567"},
        {-1500, "-1,500"}, {100000, "100,000"},  {2.5, "2"},      {1499.5, "1,500"},
        {-0.4, "0"},       {-999999, "-999,999"}};
    for (const auto& c : cases) EXPECT_EQ(formatN0(c.in), c.out) << c.in;
}

TEST(Resources, PathValidation) {
    struct Case {
        const char* path;
        bool ok;
    };
    const Case cases[] = {{"CarPrefabs/010_Car", true},
                          {"UI/Main Panel", true},
                          {"a/b+c-d.e", true},
                          {"", false},
                          {"..", false},
                          {"a/../b", false},
                          {"./a", false},
                          {"/abs", false},
                          {"a\\b", false},
                          {"a//b", false},
                          {"a/", false},
                          {"a:b", false},
                          {"~/x", false}};
    for (const auto& c : cases) EXPECT_EQ(Resources::isValidPath(c.path), c.ok) << c.path;
    // The explicit length carries the null character into the view; built from the literal alone,
    // the view would end after "a".
    EXPECT_FALSE(Resources::isValidPath(std::string_view("a\0b", 3)));
}

TEST_F(CoreTest, FolderListingIsDirectChildrenInLexicographicOrder) {
    // "Carsx/d" shares the leading text but not the folder, and "Cars/sub/c" lies a level deeper,
    // so neither may be listed.
    for (const char* p : {"Cars/b", "Cars/a", "Cars/sub/c", "Carsx/d", "Cars/A"})
        Resources::registerAsset(p, [] { return std::make_shared<Asset>(); });
    EXPECT_EQ(Resources::list("Cars"), (std::vector<std::string>{"Cars/A", "Cars/a", "Cars/b"}));
    EXPECT_EQ(Resources::list("Cars/"), Resources::list("Cars"));
    EXPECT_EQ(Resources::loadAll<Asset>("Cars").size(), 3u);
}

TEST_F(CoreTest, MissingOrInvalidResourcesLogAndReturnNothing) {
    EXPECT_EQ(Resources::loadAsset("Nope/Thing"), nullptr);
    EXPECT_EQ(Resources::loadAsset("../etc/passwd"), nullptr);
    EXPECT_EQ(Log::missingCount(), 2u);
}

class Greeter : public Component {
    MC_COMPONENT(Greeter)
public:
    // Static, hence counted over all instances: three Greeters still give 1, because operations
    // are declared per class, not per object.
    static inline int declared = 0;
    std::string got;
    void hello(std::string who) { got = who; }
    void declareOperations(Operations& ops) override {
        ++declared;
        ops.add("Hello", &Greeter::hello);
    }
};

TEST_F(CoreTest, NamedOperationsAndMessages) {
    Node* root = Node::create("root");
    Node* kid = Node::create("kid", root);
    Node* hidden = Node::create("hidden", root);
    hidden->setActive(false);
    auto* g1 = root->addComponent<Greeter>();
    auto* g2 = kid->addComponent<Greeter>();
    auto* g3 = hidden->addComponent<Greeter>();
    EXPECT_TRUE(root->call("Hello", {Value("a")}));
    EXPECT_EQ(g1->got, "a");
    EXPECT_FALSE(root->call("NoSuchOp"));
    EXPECT_TRUE(root->broadcastMessage("Hello", {Value("b")}));
    EXPECT_EQ(g2->got, "b");
    EXPECT_EQ(g3->got, "");  // inactive descendants are skipped
    EXPECT_EQ(Greeter::declared, 1);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random::seed(42);
    std::vector<uint32_t> a;
    for (int i = 0; i < 5; ++i) a.push_back(Random::next());
    Random::seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::next(), a[i]);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is exclusive, so the results are 3, 4 or 5.
        int r = Random::range(3, 6);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 6);
        float v = Random::value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::range(4, 4), 4);
}

}  // namespace mc::test
