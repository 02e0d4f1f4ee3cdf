/*
 * Gives every matrix position of a simulated keyboard travel values that encode the position, then
 * reads the travel texts each key cap shows and sorts the keys into those showing their own values
 * and those showing another position's. Call store before look, so that the caps have values to
 * show.
 */
#include "support/KeyTravelMarks.h"

#include "core/DDataManager.h"
#include "sdk/sim/SimController.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"

namespace KeyTravelMarks {

namespace {

// Six rows of 22 columns, so a position is row * 22 + column.
constexpr int kPositions = 6 * 22;

QStringList textsOf(int position)
{
    // The cap lists the press travel and the rapid press travel above the rapid release, hence the
    // order t[1], t[2], t[0].
    const std::array<int, 3> t = travelOf(position);
    return {keyboardButCustom::travelText(t[1]), keyboardButCustom::travelText(t[2]),
            keyboardButCustom::travelText(t[0])};
}

} // namespace

std::array<int, 3> travelOf(int position)
{
    // Position 45 gives {6, 2, 7}: 45 % 40 + 1 = 6 and 45 / 40 + 1 = 2. The last position, 131,
    // gives {12, 4, 7}.
    return {1 + position % 40, 1 + position / 40, 7};
}

bool store(const std::string &path)
{
    for (int position = 0; position < kPositions; ++position) {
        const std::array<int, 3> t = travelOf(position);
        // Stops at the first position the controller refuses.
        if (!lumtar::sim::SimController::instance().setKeyTravel(path, position / 22, position % 22,
                                                                 {13, t[0], t[0], t[1], t[2]}))
            return false;
    }
    return true;
}

QStringList shown(keyboardButCustom *key)
{
    key->setTravelShow(true);
    QStringList texts;
    for (const auto &line : key->travelPlan())
        texts << line.text;
    // Turned off again so that the key is left as it was found.
    key->setTravelShow(false);
    return texts;
}

Look look()
{
    Look result;
    for (keyboardButCustom *key : DDataManager::getInstance()->keyButtonList()) {
        // Keys without a code are left out of every count.
        if (!key || key->keyCode() == 0)
            continue;
        ++result.checked;
        const QStringList texts = shown(key);
        const int own = key->gridRow() * 22 + key->gridColumn();
        if (texts == textsOf(own)) {
            ++result.matching;
            continue;
        }
        // A key showing no known values counts neither as matching nor as misplaced. One whose
        // texts match several positions is counted once for each of them.
        for (int other = 0; other < kPositions; ++other) {
            if (other != own && texts == textsOf(other)) {
                ++result.misplaced;
                result.wrong << QStringLiteral("%1 (%2, %3) shows (%4, %5)'s")
                                    .arg(key->keyCaption())
                                    .arg(key->gridRow())
                                    .arg(key->gridColumn())
                                    .arg(other / 22)
                                    .arg(other % 22);
            }
        }
    }
    return result;
}

} // namespace KeyTravelMarks
