// Kind names held as ids by code that asks for them every frame.
#include <gtest/gtest.h>

#include "platform/entity.h"
#include "platform/kinds.h"

namespace {

using platform::KindId;
using platform::KindRegistry;

TEST(KindRegistry, AHeldNameKeepsItsIdAndIsToldUnknownUntilRegisteredOrListed) {
    KindRegistry k;
    const KindId statue = k.hold("statue"), plinth = k.hold("plinth");
    EXPECT_NE(statue, KindId::none);
    EXPECT_NE(statue, plinth);
    EXPECT_EQ(k.hold("statue"), statue);
    EXPECT_EQ(k.id("statue"), statue);
    // Neither hold nor id makes a kind known; they only hand out the same number, so the name is
    // still listed as unknown here.
    EXPECT_EQ(k.unknown_asked().count("statue"), 1u) << "held but never named: a mistake";

    EXPECT_EQ(k.add<platform::Entity>("statue"), statue) << "registered later, same id";
    EXPECT_TRUE(k.built(statue));
    EXPECT_EQ(k.unknown_asked().count("statue"), 0u);
    // Listing a kind as unbuilt is enough to clear it from the unknown names, and it gets back the
    // id it was held under.
    EXPECT_EQ(k.add_unbuilt("plinth"), plinth);
    EXPECT_EQ(k.unknown_asked().count("plinth"), 0u);

    // The other way round: a hold after registration finds the existing id and adds no unknown
    // name.
    const KindId known = k.add<platform::Entity>("bench");
    EXPECT_EQ(k.hold("bench"), known);
    EXPECT_TRUE(k.unknown_asked().empty());
}

}  // namespace
