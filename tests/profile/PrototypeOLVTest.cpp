// The computation's view of the shipped prototype: the plane line and the plan band, and the
// preparation of the drawing computed, which needs the prototype file.
#include "profile/Cprof.h"
#include "profile/PrototypeOLV.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFile>

class PrototypeOLVTest : public ::testing::Test {
protected:
    PrototypeOLVTest() { context.context().workspace.generalFolder = dir.path(); }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    cProf prof;
    cProtoOLV loaded;
    const OwnedDrawing drw;
};

TEST_F(PrototypeOLVTest, ShippedPrototypeGivesThePlaneLineAndAPlanBand) {
    ASSERT_EQ(loaded.Charge(VOLTRACE_SOURCE_DIR "/data/general/ProtoOLV.LCD"), 1);
    PrototypeOLV proto(loaded, prof, drw);
    const OrdonneesProto y = proto.Ordonnees();
    EXPECT_GT(y.y7, y.y10);  // the altitudes are drawn above the plan band
    EXPECT_GT(y.DemiLargeurGauche(), 0);
    EXPECT_GT(y.DemiLargeurDroite(), 0);

    EXPECT_FALSE(proto.PrepareDessin());  // no prototype in the workspace yet
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("PROTOTYPE ")) << ui.messages()[0].toStdString();
    ASSERT_TRUE(
        QFile::copy(VOLTRACE_SOURCE_DIR "/data/general/ProtoOLV.LCD", dir.path("ProtoOLV.LCD")));
    EXPECT_TRUE(proto.PrepareDessin());
    EXPECT_NE(lcDrwGetObjectByName(drw, LC_OBJ_BLOCK, "Proto"), nullptr);
}
