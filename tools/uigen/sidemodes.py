#!/usr/bin/env python3
"""Writes the interface files of the side-mode screens (daily world, Easter screens, bonus round)
into assets/ui/: each layout is drawn once at phone size (568 x 320 points) and written again for
tablets ("~ipad", 1024 x 768) scaled by 1.8 and centred.

  sidemodes.py      (re)write every file
"""
import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UI = os.path.join(ROOT, 'assets', 'ui')
GAME_FONT = 'Avengeance Mightiest Avenger'
PAD_SCALE = 1.8


def font(size):
    return {'family': GAME_FONT, 'size': size}


def label(frame, text, size, outlet=None, color='#ffffff', align='center', lines=None, outline=True, **extra):
    v = {'class': 'Label', 'frame': frame, 'text': text, 'font': font(size), 'textColor': color, 'alignment': align}
    if outline:
        v.update(outlineWidth=1.2, outlineColor='#3a1c00')
    if lines:
        v['lines'] = lines
    if outlet:
        v['outlet'] = outlet
    v.update(extra)
    return v


def image(frame, name, outlet=None, **extra):
    v = {'class': 'ImageView', 'frame': frame, 'image': name, 'contentMode': 'aspectFit'}
    if outlet:
        v['outlet'] = outlet
    v.update(extra)
    return v


def button(frame, title, action, outlet=None, size=14, background='ui_button', **extra):
    v = {'class': 'Button', 'frame': frame, 'title': title, 'font': font(size), 'titleColor': '#ffffff',
         'titleOutlineColor': '#3a1c00', 'titleOutlineWidth': 1.2, 'actions': {'touchUpInside': action}}
    if background:
        v['backgroundImage'] = {'name': background, 'capInsets': [12, 12, 12, 12]}
        v['backgroundImageHighlighted'] = {'name': background + '_pressed', 'capInsets': [12, 12, 12, 12]}
    if outlet:
        v['outlet'] = outlet
    v.update(extra)
    return v


def view(frame, subviews, outlet=None, **extra):
    v = {'class': 'View', 'frame': frame, 'subviews': subviews}
    if outlet:
        v['outlet'] = outlet
    v.update(extra)
    return v


def screen(owner, subviews, background=None):
    root = {'class': 'View', 'frame': [0, 0, 568, 320], 'autoresizing': ['flexibleWidth', 'flexibleHeight'],
            'subviews': subviews}
    if background:
        root['backgroundColor'] = background
    return {'owner': owner, 'view': root}


def _scaled(v, k):
    v = copy.deepcopy(v)
    if 'frame' in v:
        v['frame'] = [round(x * k, 1) for x in v['frame']]
    if 'font' in v:
        v['font']['size'] = round(v['font']['size'] * k, 1)
    if 'subviews' in v:
        v['subviews'] = [_scaled(s, k) for s in v['subviews']]
    return v


def pad(doc):
    """The tablet file: the phone layout scaled up inside a centred frame of the tablet screen."""
    k = PAD_SCALE
    root = doc['view']
    content = {'class': 'View', 'frame': [round((1024 - 568 * k) / 2, 1), round((768 - 320 * k) / 2, 1),
                                          round(568 * k, 1), round(320 * k, 1)],
               'autoresizing': ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin',
                                'flexibleBottomMargin'],
               'subviews': [_scaled(s, k) for s in root['subviews']]}
    backdrop = []
    first = root['subviews'][0] if root['subviews'] else {}
    if first.get('class') == 'ImageView' and first.get('frame') == [0, 0, 568, 320]:
        # A full-screen picture covers the tablet's whole screen rather than the scaled frame.
        backdrop = [dict(copy.deepcopy(first), frame=[0, 0, 1024, 768])]
        content['subviews'] = content['subviews'][1:]
    out = {'class': 'View', 'frame': [0, 0, 1024, 768], 'autoresizing': ['flexibleWidth', 'flexibleHeight'],
           'backgroundColor': root.get('backgroundColor', '#2a1606'), 'subviews': backdrop + [content]}
    return {'owner': doc['owner'], 'view': out}


def write(name, doc, tablet=True):
    with open(os.path.join(UI, name + '.json'), 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')
    if tablet:
        with open(os.path.join(UI, name + '~ipad.json'), 'w') as f:
            json.dump(pad(doc), f, indent=1)
            f.write('\n')


WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thrusday', 'Friday', 'Saturday']
SHORT = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT']


def content(subviews):
    """The screen's content, 480 points wide: centred on wider phones, the whole width on 3.5-inch ones."""
    return view([44, 0, 480, 320], subviews,
                autoresizing=['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleHeight'])


def background(name):
    return image([0, 0, 568, 320], name, contentMode='scaleToFill', autoresizing=['flexibleWidth', 'flexibleHeight'])


def daily_world():
    levels = []
    for i in range(8):
        x, y = (i % 4) * 76, (i // 4) * 90
        levels.append(button([x, y, 70, 70], str(i + 1), 'pressedLevel%d:' % (i + 1), size=22,
                             background=None, backgroundImage={'name': 'daily_level_btn'}))
        for s in range(3):
            levels.append(image([x + 6 + s * 20, y + 48, 18, 18], 'daily_star_slot', userInteractionEnabled=False))
            levels.append(image([x + 6 + s * 20, y + 48, 18, 18], 'daily_star', 'imgLevel%dStar%d' % (i + 1, s + 1),
                                userInteractionEnabled=False))
    medals = []
    for d in range(7):
        x = d * 50
        medals.append(image([x + 7, 0, 36, 36], 'daily_medal_slot'))
        medals.append(image([x + 7, 0, 36, 36], WEEKDAYS[d][:3].replace('Thr', 'Thu') + '_medal',
                            'img%sMedal' % WEEKDAYS[d]))
        medals.append(label([x, 36, 50, 12], SHORT[d], 10, 'lbl%s' % WEEKDAYS[d]))
    bike = [
        image([0, 0, 150, 76], 'daily_bike', 'imgBike'),
        label([0, 76, 150, 20], 'DAILY BIKE', 16, 'lblBikeName'),
        label([0, 96, 150, 30], 'Collect all seven medals to win it', 10, 'lblBikeSubtitle', lines=2),
        {'class': 'Switch', 'frame': [50, 134, 51, 31], 'outlet': 'switchUnableBike',
         'actions': {'valueChanged': 'switchUseBikeValueChanged:'}},
        label([0, 128, 150, 16], 'OR BUY FOR', 12, 'lblOrBuyFor'),
        label([0, 144, 150, 18], '$0.99', 14, 'lblBikePrice', color='#ffe27a'),
        button([25, 166, 100, 32], 'BUY', 'pressedBuyBike:', 'btnBuyBike'),
    ]
    doc = screen('DailyTracksViewController', [
        background('vk_customlevels_fundo'),
        content([
            button([6, 8, 70, 32], 'BACK', 'goBack:', size=13),
            view([96, 4, 268, 48], [
                label([0, 0, 268, 28], 'TODAY LEVELS', 22, 'lblCurrentDayLevelsTitle'),
                label([0, 28, 268, 18], 'Beat all levels to collect the daily Medal!', 11, 'lblCurrentDaySubtitle'),
            ], 'viewWithTitle'),
            image([372, 4, 44, 44], 'Sun_medal', 'imgDailyMedal', hidden=True),
            view([12, 60, 300, 160], levels, 'viewWithLevels'),
            view([322, 56, 150, 200], bike),
            view([0, 266, 350, 50], medals),
        ]),
    ])
    write('DailyTracksViewController', doc)


def bonus_round():
    congratulations = view([0, 0, 480, 320], [
        image([90, 10, 300, 300], 'bonus_flare', 'imgBackFlare'),
        image([40, 132, 400, 58], 'bonus_congratulations', 'lblCongratulations'),
    ], 'viewWithCongratulationsAnimatin', hidden=True)
    wheel = screen('BonusRoundViewController', [
        content([
            label([0, 6, 480, 30], 'BONUS ROUND!', 26, color='#ffd84a'),
            label([0, 34, 480, 18], 'Spin the wheel and win a discount!', 12, 'lblSubtitleSpin'),
            image([120, 62, 240, 240], 'wheel', 'imgWheel'),
            image([226, 50, 28, 33], 'spin_pointer'),
            {'class': 'Button', 'frame': [362, 160, 110, 44], 'outlet': 'btnSpinStop', 'image': 'btn_spin',
             'actions': {'touchUpInside': 'pressedSpin:'}},
            congratulations,
        ]),
    ], background='#1a0b02e6')
    write('BonusRoundViewController', wheel)

    columns = []
    bikes = [('ULTRA BIKE', 'shop_ultra', 'UltraBike', 'Ultra', 'Ultra'),
             ('SUPER BIKE', 'super', 'SuperBike', 'SuperBike', 'Super'),
             ('GHOST BIKE', 'shop_ghostA', 'GhostBike', 'Ghost', 'Ghost')]
    for i, (name, picture, outlet, buy, has) in enumerate(bikes):
        columns.append(view([12 + i * 156, 100, 144, 200], [
            image([0, 0, 144, 80], picture),
            label([0, 80, 144, 20], name, 15),
            label([0, 102, 60, 16], 'WAS', 11, align='right'),
            label([64, 102, 80, 16], 'Buy it', 12, 'lblOldPrice' + outlet, color='#c9c9c9', align='left'),
            view([0, 124, 144, 50], [
                button([12, 4, 120, 38], 'Buy it', 'buy%s:' % outlet, 'btnBuy' + outlet, size=14),
            ], 'view%sBuy' % buy),
            view([0, 124, 144, 50], [
                label([0, 10, 144, 24], 'YOU OWN IT!', 15, color='#9dff8a'),
            ], 'view%sHasItText' % has, hidden=True),
        ], backgroundColor='#00000055', cornerRadius=10))
    offer = screen('BonusRoundShopViewController', [
        background('vk_customlevels_fundo'),
        content([
            label([0, 8, 480, 30], 'ONE-TIME OFFER!', 26, color='#ffd84a'),
            image([150, 40, 180, 55], 'txt_50', 'imgDiscountImage'),
            button([440, 6, 34, 34], 'X', 'pressedClose:', size=16),
        ] + columns + [
            view([0, 0, 480, 320], [label([0, 140, 480, 30], 'LOADING...', 20)], 'viewLoading',
                 backgroundColor='#000000aa', hidden=True),
        ]),
        view([0, 0, 568, 320], [], 'viewToAnimate', backgroundColor='#ffffff',
             autoresizing=['flexibleWidth', 'flexibleHeight']),
    ])
    write('BonusRoundShopViewController', offer)


def easter():
    videos = screen('EasterBikeWatchVideosViewController', [
        content([
            view([60, 30, 360, 260], [
                label([0, 10, 360, 30], 'FREE EASTER EGGS', 24, color='#ffd84a'),
                image([150, 46, 60, 78], 'egg03'),
                label([20, 128, 320, 48], 'Watch short videos to earn a bonus egg. Every egg counts toward the Easter bike!',
                      12, 'lblShortVideosShortExplanation', lines=3),
                label([0, 178, 360, 20], '0 / 5 videos', 14, 'lblVideosWatched'),
                button([100, 204, 160, 40], '', 'pressedWatchNext:'),
                label([100, 204, 160, 40], 'WATCH NEXT', 16, 'lblWatchNext', userInteractionEnabled=False),
                button([8, 8, 60, 28], 'BACK', 'pressedBack:', size=12),
            ], backgroundColor='#3a1c00dd', cornerRadius=14),
        ]),
    ], background='#00000088')
    write('EasterBikeWatchVideosViewController', videos)
    location = screen('EasterShowEggsLocationViewController', [
        content([
            view([40, 14, 400, 292], [
                label([0, 8, 400, 30], 'WHERE ARE THE EGGS?', 22, 'lblTitle', color='#ffd84a'),
                {'class': 'TableView', 'outlet': 'tableView', 'frame': [10, 44, 380, 240], 'rowHeight': 36,
                 'backgroundColor': '#00000000'},
                button([352, 6, 36, 32], 'X', 'close:', size=14),
            ], backgroundColor='#3a1c00dd', cornerRadius=14),
        ]),
    ], background='#00000088')
    write('EasterShowEggsLocationViewController', location)
    cell = {'owner': 'self', 'view': {
        'class': 'EasterShowEggsLocationCellViewController', 'frame': [0, 0, 380, 36], 'backgroundColor': '#00000000',
        'subviews': [
            label([10, 6, 300, 24], 'World', 15, 'lblLocationName', align='left'),
            image([336, 3, 30, 30], 'egg01', 'imgCollectedEgg', autoresizing=['flexibleLeftMargin']),
        ]}}
    write('EasterShowEggsLocationCellViewController', cell, tablet=False)


if __name__ == '__main__':
    daily_world()
    bonus_round()
    easter()
