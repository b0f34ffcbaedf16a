#!/usr/bin/env python3
"""Writes the interface files of the tournament screens (the list card, the join popup, the bike
choice and its card, the standings and track-ranking rows, the tournament details screen with its two
pages and the prize bar's marker) into assets/ui/. Screens are drawn at
phone size and scaled into the tablet screen as the side modes' are; cells and cards are simply
scaled up for tablets.

  tournaments.py      (re)write every file
"""
import copy
import json
import os

from sidemodes import UI, PAD_SCALE, _scaled, button, font, image, label, pad, screen, view


def _drop_empty_images(v):
    if v.get('image') == '':
        del v['image']
    for s in v.get('subviews', []):
        _drop_empty_images(s)


def write(name, doc, tablet_doc):
    for d in (doc, tablet_doc):
        _drop_empty_images(d['view'])
    for suffix, d in (('', doc), ('~ipad', tablet_doc)):
        with open(os.path.join(UI, name + suffix + '.json'), 'w') as f:
            json.dump(d, f, indent=1)
            f.write('\n')


def cell(name, frame, subviews, k=PAD_SCALE):
    """A self-owned cell or card whose root is `name`; the tablet copy is the same scaled by k."""
    doc = {'owner': 'self', 'view': {'class': name, 'frame': frame, 'backgroundColor': '#00000000',
                                     'subviews': subviews}}
    big = copy.deepcopy(doc)
    big['view'] = _scaled(doc['view'], k)
    return doc, big


def owned(owner, frame, subviews, k=PAD_SCALE):
    doc = {'owner': owner, 'view': {'class': 'View', 'frame': frame, 'backgroundColor': '#00000000',
                                    'subviews': subviews}}
    big = copy.deepcopy(doc)
    big['view'] = _scaled(doc['view'], k)
    return doc, big


def centred_panel(frame, subviews):
    return view(frame, subviews, autoresizing=['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin',
                                               'flexibleBottomMargin'])


def stars(x, y, size, prefix='star', n=5, step=None, name='blue_star_big_big'):
    step = step or size
    return [image([x + i * step, y, size, size], name, outlet='%s%d' % (prefix, i + 1)) for i in range(n)]


def tournament_card():
    content = view([0, 0, 200, 240], [
        label([10, 8, 150, 24], '   JOIN', 17, 'lblTitle', align='left'),
        {'class': 'PositionBalloonView', 'frame': [142, 4, 52, 38], 'outlet': 'positionView'},
        view([20, 40, 160, 28], stars(6, 0, 28), 'viewStars'),
        view([50, 38, 100, 32], [label([0, 0, 100, 32], 'SPECIAL PRIZE', 13, color='#ffe14a')], 'viewSpecial'),
        label([10, 72, 180, 20], '---', 14, 'lblTimeToFinish'),
        view([20, 96, 160, 84], [label([0, 0, 160, 16], 'REQUIREMENT', 11, color='#ffe9b0'),
                                 view([40, 20, 80, 60], [], 'viewRequirement')], 'viewRequirements'),
        view([30, 104, 140, 64], [button([0, 12, 140, 40], 'RESULTS', 'buttonPressed', 'btnResults', size=15)],
             'viewButton'),
        view([40, 186, 120, 30], [label([0, 0, 60, 30], 'GAS', 14, align='right', color='#ffe14a'),
                                  label([66, 0, 54, 30], '0', 18, 'lblStaminaCost', align='left')],
             'viewStaminaCost'),
        label([10, 184, 180, 40], '', 14, 'lblDisabled', lines=2),
    ], 'viewContent')
    return cell('TournamentDescriptionView', [0, 0, 200, 240], [
        image([0, 0, 200, 240], 'card_tournament', 'imgBackground', contentMode='scaleToFill'),
        content,
        # The whole card is the main button; its results button sits under it and does the same.
        {'class': 'Button', 'frame': [0, 0, 200, 240], 'outlet': 'btnMain',
         'actions': {'touchUpInside': 'buttonPressed'}},
    ])


WIDE = {'autoresizing': ['flexibleWidth']}
RIGHT = {'autoresizing': ['flexibleLeftMargin']}


def ranking_row():
    return cell('TournamentRankingCell', [0, 0, 380, 36], [
        image([0, 0, 380, 36], 'cell_ranking_4th', 'imageBG', contentMode='scaleToFill', **WIDE),
        image([6, 3, 30, 30], '1st', 'imagePosition'),
        label([2, 6, 38, 24], '', 15, 'labelPosition'),
        # Points take only what a few digits need, so the name keeps its room in the narrow
        # standings of the tracks page.
        label([46, 9, 252, 18], '', 14, 'labelName', align='left', **WIDE),
        label([46, 9, 252, 18], '', 14, 'labelNameOutlined', align='left', color='#ffe14a', hidden=True, **WIDE),
        label([302, 2, 70, 18], '0', 14, 'labelPoints', align='right', **RIGHT),
        label([302, 19, 70, 15], '', 11, 'labelXP', align='right', color='#9be870', **RIGHT),
    ])


def track_row():
    return cell('TrackRankCell', [0, 0, 380, 36], [
        image([0, 0, 380, 36], 'cell_ranking_time_4th', 'imageBG', contentMode='scaleToFill', **WIDE),
        image([6, 3, 30, 30], '1st', 'imagePosition'),
        label([2, 6, 38, 24], '', 15, 'labelPosition'),
        label([46, 9, 170, 18], '', 14, 'labelName', align='left', **WIDE),
        label([46, 9, 170, 18], '', 14, 'labelNameOutlined', align='left', color='#ffe14a', hidden=True, **WIDE),
        label([218, 9, 70, 18], '0', 14, 'labelPoints', align='right', **RIGHT),
        label([292, 9, 80, 18], '--', 14, 'labelTime', align='right', color='#bfe6ff', **RIGHT),
    ])


def join_popup():
    panel = centred_panel([124, 18, 320, 284], [
        image([0, 0, 320, 284], 'card_tournament', contentMode='scaleToFill'),
        image([60, -8, 200, 36], 'BoxTittle', 'imgBanner', contentMode='scaleToFill'),
        label([40, 6, 240, 24], '', 18, 'lblWorldName'),
        label([10, 32, 300, 18], '', 14, 'lblTimeLeft', color='#bfe6ff'),
        view([60, 54, 200, 60], stars(30, 2, 28) + [label([0, 36, 200, 20], '', 13, 'lblPrizeHint')],
             'viewUnknownPrize'),
        view([110, 52, 100, 52], [image([0, 0, 100, 52], '', 'imgSpecialPrize')], 'viewSpecialPrize'),
        label([10, 106, 300, 18], '', 13, 'lblPrizeName', color='#ffe14a'),
        label([10, 128, 300, 18], '', 13, 'lblRequirementName'),
        view([126, 148, 68, 44], [], 'viewRequirement'),
        label([100, 194, 60, 20], 'GAS', 14, align='right', color='#ffe14a'),
        label([166, 194, 60, 20], '0', 16, 'lblStaminaCost', align='left'),
        label([10, 214, 300, 18], '', 12, 'lblSpecialEndDate', color='#ffb0b0', hidden=True),
        view([90, 216, 140, 40], [button([0, 0, 140, 40], 'JOIN', 'joinPressed:', size=17)], 'viewJoinButton'),
        button([284, 4, 32, 32], 'X', 'closePressed:', size=15),
    ])
    doc = screen('JoinTournamentPopupViewController', [panel], background='#000000a0')
    return doc, pad(doc)


def bike_choice():
    # 460 points wide: it fits the narrowest phone.
    panel = centred_panel([54, 26, 460, 268], [
        image([0, 0, 460, 268], 'card_tournament', contentMode='scaleToFill'),
        label([30, 8, 400, 26], 'CHOOSE YOUR BIKE', 19),
        button([420, 6, 34, 34], 'X', 'leave', size=15),
        {'class': 'ScrollView', 'frame': [10, 44, 440, 214], 'outlet': 'scroll'},
        label([20, 130, 420, 40], 'No bike of yours meets this requirement', 15, 'labelNoBikes', lines=2,
              hidden=True),
        view([170, 126, 120, 40], [{'class': 'ActivityIndicatorView', 'frame': [40, 0, 40, 40]}],
             'activityIndicator'),
    ])
    doc = screen('BikeSelectionViewController', [panel], background='#000000a0')
    return doc, pad(doc)


def bike_card():
    return owned('BikeSelectionCardViewController', [0, 0, 140, 196], [
        image([0, 0, 140, 196], 'fest_bike_card', contentMode='scaleToFill'),
        label([10, 6, 120, 18], '', 14, 'levelLabel'),
        *stars(23, 26, 18, prefix='star', step=19),
        image([10, 48, 120, 70], '', 'bikeImage'),
        *[image([9 + i * 32, 122, 26, 26], '', 'ability%d' % (i + 1)) for i in range(4)],
        button([20, 156, 100, 32], 'CHOOSE', 'buttonPressed', 'button', size=14),
        label([4, 152, 132, 40], '', 11, 'labelUnavailable', lines=2, color='#ffb0b0', hidden=True),
    ])


# The details pages are drawn for two 480-point phone screens side by side; the screen spreads them
# over wider screens.
PAGE = [460, 204]
PAGE_Y = 2


def details_screen():
    def root(w, h, page_control):
        return {'class': 'View', 'frame': [0, 0, w, h], 'autoresizing': ['flexibleWidth', 'flexibleHeight'],
                'backgroundColor': '#00000000', 'subviews': [
                    {'class': 'ScrollView', 'frame': [0, 0, w, h], 'outlet': 'scrollView', 'pagingEnabled': True,
                     'autoresizing': ['flexibleWidth', 'flexibleHeight']},
                    {'class': 'PageControl', 'frame': page_control, 'outlet': 'pageControl', 'numberOfPages': 2,
                     'autoresizing': ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin']}]}
    doc = {'owner': 'TournamentDetailsViewController', 'view': root(568, 222, [254, 206, 60, 16])}
    big = {'owner': 'TournamentDetailsViewController', 'view': root(1024, 572, [472, 546, 80, 24])}
    return doc, big


def details_content():
    def pages(width, size, y):
        margin = (width / 2 - size[0]) / 2
        return {'class': 'View', 'frame': [0, 0, width, y + size[1]], 'backgroundColor': '#00000000', 'subviews': [
            {'class': 'TournamentDetailsTracksView', 'frame': [margin, y, size[0], size[1]]},
            {'class': 'TournamentDetailsPositionView', 'frame': [width / 2 + margin, y, size[0], size[1]]}]}
    big = [round(PAGE[0] * PAD_SCALE, 1), round(PAGE[1] * PAD_SCALE, 1)]
    return {'view': pages(960, PAGE, PAGE_Y)}, {'view': pages(2048, big, 96)}


def track_slot(n, x, y):
    return [
        # As wide for its height as the track's thumbnail, which the button shrinks into its frame.
        {'class': 'Button', 'frame': [x, y, 60, 38], 'outlet': 'buttonTrack%d' % n, 'tag': n - 1,
         'backgroundColor': '#1a3350', 'actions': {'touchUpInside': 'pressedTrack:'}},
        label([x + 62, y, 60, 28], '', 10, 'labelTrack%d' % n, align='left', lines=2),
        label([x + 62, y + 28, 60, 14], 'ATTEMPTS: 0/0', 8, 'labelAttempt%d' % n, align='left', color='#bfe6ff'),
        image([x, y + 46, 30, 24], '', 'imagePosition%d' % n),
        label([x + 32, y + 49, 50, 18], '', 13, 'labelPosition%d' % n, align='left'),
        label([x, y + 48, 122, 20], 'TOUCH TO RACE', 11, 'labelTouchToRace%d' % n, align='left', color='#ffe14a'),
    ]


def details_tracks_page():
    slots = []
    for n, (x, y) in enumerate([(0, 28), (126, 28), (0, 116), (126, 116)], start=1):
        slots += track_slot(n, x, y)
    return owned('TournamentDetailsTracksView', [0, 0] + PAGE, [
        image([0, 0] + PAGE, 'details_page', contentMode='scaleToFill', autoresizing=['flexibleWidth', 'flexibleHeight']),
        label([6, 2, 244, 24], '', 17, 'labelTitle', align='left'),
        label([256, 2, 156, 24], '', 12, 'labelExpiresAt', align='right', color='#ffe9b0'),
        {'class': 'Button', 'frame': [418, 0, 38, 28], 'outlet': 'buttonRefresh', 'image': 'btn_refresh',
         'actions': {'touchUpInside': 'pressedRefresh:'}},
    ] + slots + [
        view([254, 30, 202, 170], [], 'viewRanking'),
        {'class': 'ActivityIndicatorView', 'frame': [337, 97, 36, 36], 'outlet': 'activityRanking', 'hidden': True},
    ])


def details_position_page():
    chests = [image([206 + j * 24, 4, 22, 22], 'prize_chest_empty', 'imgChest%d' % (10 - j)) for j in range(10)]
    return owned('TournamentDetailsPositionView', [0, 0] + PAGE, [
        image([0, 0] + PAGE, 'details_page', contentMode='scaleToFill', autoresizing=['flexibleWidth', 'flexibleHeight']),
        label([6, 2, 190, 18], 'YOU', 12, 'lblYouAreInText'),
        label([6, 18, 190, 26], 'HAVE NOT RACED', 18, 'lblCurrentPosition', color='#ffe14a'),
        view([0, 0] + PAGE, chests + [
            image([206, 32, 238, 10], 'prize_bar_bg', 'imgProgressBarBG', contentMode='scaleToFill'),
            image([206, 32, 0, 10], 'prize_bar_fill', 'imgProgressBar', contentMode='scaleToFill'),
            image([206, 32, 238, 10], 'prize_bar_frame', 'imgProgressBarReference', contentMode='scaleToFill'),
        ]),
        label([206, 50, 238, 16], '0 of 10', 12, 'lblNumberOfChests'),
        button([20, 48, 160, 34], 'COLLECT', 'openChest', 'btnCollectPrize', size=15),
        view([6, 88, 448, 112], [], 'viewRanking'),
        {'class': 'ActivityIndicatorView', 'frame': [212, 126, 36, 36], 'outlet': 'viewActivityIndicator',
         'hidden': True},
    ])


def details_marker():
    return cell('TournamentDetailsPositionIconView', [0, 0, 24, 24], [
        image([0, 0, 24, 24], 'prize_bar_1st', 'imgPosition'),
        label([0, 7, 24, 11], '', 7, 'lblPosition'),
    ])


def main():
    write('TournamentDescriptionView', *tournament_card())
    write('TournamentRankingCell', *ranking_row())
    write('TrackRankCell', *track_row())
    write('JoinTournamentPopupViewController', *join_popup())
    write('BikeSelectionViewController', *bike_choice())
    write('BikeSelectionCardViewController', *bike_card())
    write('TournamentDetailsViewController', *details_screen())
    write('TournamentDetailsContentViews', *details_content())
    write('TournamentDetailsTracksView', *details_tracks_page())
    write('TournamentDetailsPositionView', *details_position_page())
    write('TournamentDetailsPositionIconView', *details_marker())


if __name__ == '__main__':
    main()
