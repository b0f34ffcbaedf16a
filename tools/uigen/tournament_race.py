#!/usr/bin/env python3
"""Writes the interface files of a tournament race's screens into assets/ui/: the track popup, the
race results popup and the player level-up celebration, at phone size and scaled into the tablet
screen as the other tournament screens are.

  tournament_race.py      (re)write every file
"""
from sidemodes import button, image, label, pad, screen, view
from tournaments import centred_panel, write

SIDES = ['flexibleLeftMargin', 'flexibleRightMargin']


def loading(frame):
    return {'class': 'FestLoadingAnimationView', 'outlet': 'viewLoading', 'frame': frame, 'subviews': [
        image([10, 4, 60, 34], 'fest_loading_bike', 'imageBike', contentMode='scaleToFill'),
        image([8, 30, 24, 24], 'fest_loading_wheel', 'imageWheelBack', contentMode='scaleToFill'),
        image([48, 30, 24, 24], 'fest_loading_wheel', 'imageWheelFront', contentMode='scaleToFill')]}


def spinner(frame, outlet):
    return {'class': 'ActivityIndicatorView', 'frame': frame, 'outlet': outlet, 'hidden': True}


def track_popup():
    # 470 points wide, so the panel, its border and the X fit the 480-point phone as well; the
    # picture column gives up the width the standings need for their names.
    race = button([290, 214, 150, 46], '', 'pressedRace:', 'buttonRace', size=17)
    panel = centred_panel([49, 12, 470, 296], [
        image([0, 0, 470, 296], 'track_popup_panel', contentMode='scaleToFill'),
        image([135, -8, 200, 36], 'BoxTittle', contentMode='scaleToFill'),
        label([135, -2, 200, 24], '', 17, 'labelTitle'),
        image([14, 36, 150, 112], '', 'imageThumb', contentMode='aspectFit'),
        # The time left is drawn in black (red near the end) on a light strip of its own.
        label([14, 152, 150, 34], '', 12, 'labelExpiresAt', lines=2, outline=False, hidden=True,
              backgroundColor='#fff3d6'),
        view([174, 34, 282, 172], [], 'viewRanking'),
        button([20, 214, 150, 46], 'PRACTICE', 'onPracticePressed:', 'buttonPractice', size=16),
        race,
        view([290, 214, 150, 46], [label([0, 0, 150, 46], 'RACE', 18, 'labelRaceButton')], 'viewWithRaceText',
             userInteractionEnabled=False),
        view([290, 214, 150, 46], [
            label([0, 2, 150, 22], 'EXTRA RETRY', 14),
            image([40, 24, 20, 20], 'track_popup_ruby'),
            label([64, 24, 50, 20], '0', 15, 'labelExtraChancePrice', align='left')], 'viewWithExtraChanceText',
            userInteractionEnabled=False, hidden=True),
        image([424, 204, 30, 30], 'track_popup_retries', 'imageRetryBackground'),
        label([424, 209, 30, 20], '0', 14, 'labelRetriesAvailable'),
        spinner([350, 223, 30, 30], 'activityRace'),
        button([430, 4, 34, 34], 'X', 'pressedClose:', 'closeButton', size=15),
    ])
    doc = screen('TournamentTrackPopupViewController', [panel], background='#000000a0')
    return doc, pad(doc)


def race_results():
    panel = centred_panel([54, 16, 460, 288], [
        image([0, 0, 460, 288], 'race_results_panel', contentMode='scaleToFill'),
        image([130, -8, 200, 36], 'BoxTittle', contentMode='scaleToFill'),
        label([130, -2, 200, 24], 'RESULTS', 17),
        view([16, 34, 428, 170], [], 'viewRanking'),
        loading([190, 90, 80, 56]),
        view([130, 80, 200, 60], [label([0, 0, 200, 24], 'YOUR TIME', 16),
                                  label([0, 26, 200, 32], '', 24, 'labelPractiseTime', color='#ffe14a')],
             'viewWithPractiseTime', hidden=True),
        view([16, 206, 428, 22], [label([0, 0, 150, 22], 'TOURNEY ENDS IN:', 13, align='left'),
                                  label([152, 0, 140, 22], '', 13, 'labelExpiresIn', outline=False,
                                        backgroundColor='#fff3d6')],
             'viewTourneyEnds', hidden=True),
        button([40, 232, 150, 44], 'CLOSE', 'pressedClose:', 'buttonClose', size=16),
        button([270, 232, 150, 44], 'RETRY', 'pressedRetry:', 'buttonRetry', size=16),
        view([270, 232, 150, 44], [image([128, -10, 30, 30], 'track_popup_retries'),
                                   label([128, -5, 30, 20], '0', 14, 'labelRetries')],
             'viewWithRetryForRealRace', userInteractionEnabled=False),
        view([270, 232, 150, 44], [label([0, 30, 150, 14], 'PRACTICE', 10, color='#bfe6ff')],
             'viewWithRetryForPractise', userInteractionEnabled=False, hidden=True),
        spinner([330, 239, 30, 30], 'activityRetry'),
    ])
    doc = screen('FestRaceResultsViewController', [panel], background='#00000080')
    return doc, pad(doc)


def level_up():
    # Laid out on the 568-point phone; the margins share what a narrower screen lacks, so the splash
    # and its digits stay inside the 480-point phone.
    doc = screen('FestPlayerLevelUpAnimationViewController', [
        view([0, 0, 568, 320], [], 'viewShadow', backgroundColor='#000000ff',
             autoresizing=['flexibleWidth', 'flexibleHeight']),
        image([0, 100, 568, 120], 'level_up_band', 'viewBand', contentMode='scaleToFill',
              autoresizing=['flexibleWidth']),
        image([184, 110, 200, 100], 'level_up_title', 'imageViewLevelUp', autoresizing=SIDES),
        image([324, 60, 200, 200], 'level_up_light', 'imageViewLight', autoresizing=SIDES),
        image([344, 80, 160, 160], 'level_up_splash', 'imageViewSplash', autoresizing=SIDES),
        view([334, 246, 180, 30], [label([0, 3, 120, 24], 'YOU EARNED 0', 16, 'labelGemBonus', align='left'),
                                   image([124, 3, 24, 24], 'level_up_ruby', 'imageViewGemIcon')], 'viewGemBonus',
             autoresizing=SIDES),
        label([84, 230, 220, 24], 'GAS REFILLED!', 16, 'labelGasRefill', color='#9be870', autoresizing=SIDES),
        label([134, 284, 300, 24], 'TAP TO CONTINUE', 15, 'labelTapToContinue', autoresizing=SIDES),
    ])
    return doc, pad(doc)


def main():
    write('TournamentTrackPopupViewController', *track_popup())
    write('FestRaceResultsViewController', *race_results())
    write('FestPlayerLevelUpAnimationViewController', *level_up())


if __name__ == '__main__':
    main()
