// The landscape window: where its marks land, what it says, how it follows the runs and loads,
// Save Picture, and a problem exported from Trelo.
#include "zolva/windows/LandscapeWindow.h"

#include <cmath>

#include <QComboBox>
#include <QFile>
#include <QImage>

#include "platform/SystemFiles.h"
#include "tests/zolva/windows/ZolvaGuiFixture.h"
#include "zolva/windows/LandscapePicture.h"

namespace zolva {

namespace {

// The plot's corners in the window's picture, by hand from its margins.
constexpr double PlotLeft = 78;
constexpr double PlotRight = LandscapeWindow::PictureWidth - 14 - 18 - 92;
constexpr double PlotTop = 12;
constexpr double PlotBottom = LandscapeWindow::PictureHeight - 44;

QPoint pixelAt(double x, double y, double lo, double hi)
{
    return {
        static_cast<int>(std::lround(PlotLeft + (x - lo) / (hi - lo) * (PlotRight - PlotLeft))),
        static_cast<int>(std::lround(PlotBottom - (y - lo) / (hi - lo) * (PlotBottom - PlotTop)))};
}

}  // namespace

// The best point's ringed cross sits where the run's best lies; the plot's cells carry the colour
// of their value.
TEST_F(ZolvaGuiTest, LandscapeMarksTheBestPointWhereItLies)
{
    writeSample();
    item("LoadFl").trigger();
    item("ShwLnd").trigger();
    LandscapeWindow& landscape = display->Landscape();
    ASSERT_TRUE(landscape.isVisible());
    EXPECT_EQ(landscape.status(), QStringLiteral("Solve to draw the landscape of the function."));
    display->BtSolvClick();
    const double x = std::stod(text("EditSolutn1"));
    const double y = std::stod(text("EditSolutn2"));
    const QImage& picture = landscape.picture();
    ASSERT_EQ(picture.size(), QSize(LandscapeWindow::PictureWidth, LandscapeWindow::PictureHeight));
    const QPoint best = pixelAt(x, y, -5, 5);
    // The cross at the centre and the ring 8 pixels out are white.
    EXPECT_EQ(picture.pixelColor(best), BestRingColour) << best.x() << "," << best.y();
    EXPECT_EQ(picture.pixelColor(best + QPoint(8, 0)), BestRingColour);
    EXPECT_EQ(picture.pixelColor(best - QPoint(0, 8)), BestRingColour);
    // The corner (-5, -5) meets x + y < 2 and holds -(6^2) - (7^2) + 10 = -75, the lowest value:
    // the scale's first colour. The corner (5, 5) violates it: hatched over its colour.
    EXPECT_EQ(picture.pixelColor(pixelAt(-4.95, -4.95, -5, 5)), landscapeColour(0));
    EXPECT_NE(picture.pixelColor(pixelAt(4.95, 4.95, -5, 5)),
              picture.pixelColor(pixelAt(4.9, 4.9, -5, 5)));
    EXPECT_TRUE(landscape.status().contains(QStringLiteral("constraint is not met")))
        << landscape.status().toStdString();

    // Across Y and up X: the best point moves with them.
    landscape.ComboX().setCurrentText(QStringLiteral("Y"));
    landscape.ComboY().setCurrentText(QStringLiteral("X"));
    EXPECT_EQ(landscape.picture().pixelColor(pixelAt(y, x, -5, 5)), BestRingColour);

    // A load shows no run: neither does the landscape.
    dialogs.answer = [](const std::string&) { return true; };
    item("LoadFl").trigger();
    EXPECT_EQ(landscape.status(), QStringLiteral("Solve to draw the landscape of the function."));
}

// Values near 1E300 draw at once, the scale saying what it spans; Save Picture writes the PNG.
TEST_F(ZolvaGuiTest, LandscapeDrawsHugeValuesAndSavesItsPicture)
{
    writeSample();
    item("LoadFl").trigger();
    field("EditFunctEqn").setText(QStringLiteral("exp(0-10000*((x-1)^2+(y-1)^2))*1E300+x"));
    item("ShwLnd").trigger();
    display->BtSolvClick();
    LandscapeWindow& landscape = display->Landscape();
    EXPECT_TRUE(landscape.status().contains(QStringLiteral("Colours span the central 96 %")))
        << landscape.status().toStdString();

    const std::string saved = folder.file("land.png");
    files.answers.push_back(saved);
    landscape.SavePicClick();
    ASSERT_EQ(files.saveTargets.size(), 1U);
    EXPECT_EQ(files.saveTargets[0].extension, "png");
    QImage back;
    ASSERT_TRUE(back.load(QString::fromStdString(saved), "PNG"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), landscape.picture());
    EXPECT_TRUE(dialogs.messages.empty());
}

// A problem exported from Trelo opens the landscape over its first two inputs.
TEST_F(ZolvaGuiTest, ANetworkProblemOpensWithItsLandscape)
{
    const std::string file = folder.write(
        "Exported.txt",
        "Function,\"-(x-1)^2-(y-2)^2-(z-3)^2\"\nPopulation,20\nGenes,16\nGenerations,30\n"
        "Crossover,0.9\nMutation,0.1\ntemperature,5,-5\ntime,5,-5\npressure,5,-5\n"
        "Constraint1,no\nConstraint2,no\n"
        "Network,yield,maximise,Yield.csv\n");
    LandscapeWindow& landscape = display->Landscape();
    display->openFile(file);
    ASSERT_TRUE(landscape.isVisible()) << (dialogs.messages.empty() ? "" : dialogs.messages[0]);
    EXPECT_EQ(landscape.status(), QStringLiteral("Solve to draw the landscape of the function."));
    display->BtSolvClick();
    EXPECT_EQ(landscape.ComboX().currentText(), QStringLiteral("X"));
    EXPECT_EQ(landscape.ComboY().currentText(), QStringLiteral("Y"));
    EXPECT_TRUE(landscape.status().startsWith(QStringLiteral("The function over X and Y")))
        << landscape.status().toStdString();

    // A plain problem opens no landscape.
    landscape.hide();
    dialogs.answer = [](const std::string&) { return true; };
    writeSample();
    display->openFile(folder.file("ZolvaInput.txt"));
    EXPECT_FALSE(landscape.isVisible());
}

}  // namespace zolva
