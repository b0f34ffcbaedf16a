#!/usr/bin/env python3
"""Writes the interface files of the tournaments hub's status-bar screens into assets/ui/: the
missing-rubies offer, the FILL GAS and REQUIREMENTS popup contents, the ruby shop canvas and its
card, and the status bar with the level balloon inside the hub's own files. Phone layouts are drawn
once; the tablet copies are the same scaled by 2 (the popup frame's own tablet scale).

  fest_status.py      (re)write every file
"""
import copy
import json
import os

from sidemodes import UI, _scaled, button, image, label, view

TABLET = 2.0
BROWN = '#3a1c00'
CENTRED = ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin', 'flexibleBottomMargin']


def write(name, doc, tablet_doc):
    for suffix, d in (('', doc), ('~ipad', tablet_doc)):
        with open(os.path.join(UI, name + suffix + '.json'), 'w') as f:
            json.dump(d, f, indent=1)
            f.write('\n')


def dark(frame, text, size, outlet=None, **extra):
    return label(frame, text, size, outlet, color=BROWN, outline=False, **extra)


def spinner(frame, outlet):
    return {'class': 'ActivityIndicatorView', 'frame': frame, 'outlet': outlet}


def content(owner, w, h, subviews):
    """A popup content sized for the frame's content area; the tablet copy is scaled."""
    doc = {'owner': owner, 'view': {'class': 'View', 'frame': [0, 0, w, h], 'subviews': subviews}}
    big = copy.deepcopy(doc)
    big['view'] = _scaled(doc['view'], TABLET)
    return doc, big


def full_screen(owner, panel, colour='#00000080'):
    """A dimmed full screen with `panel` centred in it, on phone and tablet."""
    def root(w, h, p):
        return {'owner': owner, 'view': {'class': 'View', 'frame': [0, 0, w, h], 'backgroundColor': colour,
                                         'autoresizing': ['flexibleWidth', 'flexibleHeight'], 'subviews': [p]}}
    pw, ph = panel['frame'][2], panel['frame'][3]
    phone = copy.deepcopy(panel)
    phone['frame'] = [(480 - pw) / 2, (320 - ph) / 2, pw, ph]
    tablet = _scaled(panel, TABLET)
    tablet['frame'] = [(1024 - pw * TABLET) / 2, (768 - ph * TABLET) / 2, pw * TABLET, ph * TABLET]
    return root(480, 320, phone), root(1024, 768, tablet)


def ruby_offer():
    panel = view([0, 0, 280, 200], [
        image([0, 0, 280, 200], {'name': 'fest_popup_frame', 'capInsets': [24, 24, 24, 24]}, contentMode='scaleToFill'),
        image([40, -10, 200, 36], {'name': 'fest_popup_title', 'capInsets': [14, 14, 14, 14]}, contentMode='scaleToFill'),
        label([45, -6, 190, 28], 'NOT ENOUGH RUBIES', 15),
        dark([14, 30, 252, 24], '', 14, 'labelMissingRubies'),
        image([90, 56, 100, 80], 'shop_ruby1', 'imageRubyToSell'),
        label([150, 108, 60, 28], '12', 20, 'labelNumberOfRubiesToSell', align='right'),
        button([150, 146, 110, 40], 'BUY', 'buy:', 'buttonBuy', size=16),
        button([20, 146, 110, 40], 'CLOSE', 'close:', 'buttonClose', size=16),
        spinner([122, 78, 36, 36], 'activityIndicatorLoading'),
    ], autoresizing=CENTRED)
    write('FestRubyOfferViewController', *full_screen('FestRubyOfferViewController', panel))


def fill_gas():
    doc = content('FestFillGasPopupViewController', 300, 168, [
        image([8, 8, 60, 60], 'fest_gas_can'),
        dark([74, 10, 220, 22], '', 14, 'lblMissing'),
        dark([74, 34, 220, 20], 'NEXT POINT', 11),
        dark([74, 50, 220, 20], '', 14, 'lblTimer'),
        button([6, 96, 92, 56], 'REFILL', 'refillPressed', 'button1', size=13),
        button([104, 96, 92, 56], 'VIDEO', 'videoPressed', 'button2', size=12),
        image([140, 74, 20, 20], 'fest_video_icon'),
        spinner([132, 106, 36, 36], 'activityVideo'),
        button([202, 96, 92, 56], 'WAIT', 'timerPressed', 'button3', size=13),
        image([238, 74, 20, 20], 'fest_clock_icon'),
        image([42, 74, 20, 20], 'fest_ruby_icon'),
    ])
    write('FestFillGasPopupViewController', *doc)


def unmet_requirements():
    doc = content('FestPopupUnmetReqsViewController', 300, 168, [
        dark([10, 4, 280, 34], '', 12, 'lblExplanation', lines=2),
        view([110, 40, 80, 60], [], 'viewRequirement'),
        dark([10, 102, 280, 18], '', 13, 'lblRequirementName'),
        {'class': 'Button', 'frame': [60, 124, 180, 38], 'outlet': 'button',
         'backgroundImage': {'name': 'ui_button', 'capInsets': [12, 12, 12, 12]},
         'backgroundImageHighlighted': {'name': 'ui_button_pressed', 'capInsets': [12, 12, 12, 12]}},
        label([64, 124, 172, 38], '', 13, 'lblButton', userInteractionEnabled=False),
    ])
    write('FestPopupUnmetReqsViewController', *doc)


def player_info():
    """The level balloon's content (220 x 150: the big balloon; the small one is 100 high)."""
    fb_button = view([14, 66, 192, 28], [
        button([0, 0, 192, 28], 'CONNECT', 'facebookPressed', 'btnFacebook', size=12, background='fest_facebook_button'),
        spinner([82, 0, 28, 28], 'actFBButton'),
    ], 'viewFBButton')
    logged_in = view([14, 62, 192, 30], [
        image([0, 1, 28, 28], 'fest_facebook_picture', 'imgFBPic'),
        spinner([0, 1, 28, 28], 'actFBImage'),
        image([18, 17, 12, 12], 'fest_facebook_icon', 'imgFBIcon'),
        dark([34, 0, 158, 30], '', 12, 'lblFBName', align='left'),
        spinner([100, 1, 28, 28], 'actFBName'),
    ], 'viewFBLoggedIn')
    doc = {'owner': 'PlayerInfoView', 'view': {'class': 'View', 'frame': [0, 0, 220, 150], 'subviews': [
        image([0, 0, 220, 100], 'balao_bg_small', 'imgBalloonBG', contentMode='scaleToFill'),
        dark([14, 14, 80, 20], 'LEVEL', 13, align='left'),
        label([70, 12, 80, 24], '0', 18, 'lblBalloonLevel', align='left'),
        image([14, 40, 192, 18], {'name': 'fest_xp_bar', 'capInsets': [6, 6, 6, 6]}, 'imgBalloonXpBg', contentMode='scaleToFill'),
        image([14, 40, 0, 18], {'name': 'fest_xp_fill', 'capInsets': [6, 6, 6, 6]}, 'imgBalloonXpFill', contentMode='scaleToFill'),
        label([14, 40, 40, 18], '', 10, 'lblBalloonXpEarned', align='left'),
        label([150, 40, 40, 18], '', 10, 'lblBalloonXpMissing', align='left', color='#ffe14a'),
        logged_in,
        fb_button,
        view([14, 106, 192, 28], [], 'viewFBButtonReference'),
    ]}}
    big = copy.deepcopy(doc)
    big['view'] = _scaled(doc['view'], TABLET)
    write('PlayerInfoView', doc, big)


STATUS_OUTLETS = {'labelRubies', 'labelLevel', 'labelGems', 'progressGas', 'labelStaminaTimer', 'viewXP', 'lblLevel',
                  'imgLevelBase', 'viewLevelBalloon', 'buttonOverall', 'buttonFillGas', 'buttonLevel', 'viewDeltaXP'}
STATUS_IMAGES = {'fest_ruby_icon', 'fest_gas_icon', 'fest_gas_plus'}


def _status_bar(centre, right):
    """The status bar's pieces on the phone (480 wide); `centre` and `right` move the middle and
    right groups on wider screens."""
    xp = view([right + 398, 22, 76, 11], [
        image([0, 0, 76, 11], {'name': 'fest_xp_bar', 'capInsets': [5, 5, 5, 5]}, contentMode='scaleToFill'),
        image([0, 0, 0, 11], {'name': 'fest_xp_fill', 'capInsets': [5, 5, 5, 5]}, 'imgXPProgress', contentMode='scaleToFill'),
        image([0, 0, 5, 11], 'fest_xp_end', 'imgXPEnd', contentMode='scaleToFill'),
        image([0, 0, 0, 11], {'name': 'fest_xp_delta', 'capInsets': [5, 5, 5, 5]}, 'imgDeltaXPProgress',
              contentMode='scaleToFill'),
        image([0, 0, 5, 11], 'fest_xp_delta_end', 'imgDeltaXPEnd', contentMode='scaleToFill'),
    ], 'viewXP')
    return [
        image([76, 4, 16, 16], 'fest_ruby_icon'),
        label([95, 2, 56, 20], '0', 14, 'labelGems', align='left'),
        image([76, 24, 16, 16], 'fest_gas_icon'),
        {'class': 'FestProgressView', 'frame': [95, 27, 50, 9], 'outlet': 'progressGas', 'backgroundColor': '#0b1a2c'},
        image([148, 24, 15, 15], 'fest_gas_plus'),
        label([95, 36, 70, 10], '', 8, 'labelStaminaTimer', align='left'),
        {'class': 'Button', 'frame': [72, 22, 96, 24], 'outlet': 'buttonFillGas',
         'actions': {'touchUpInside': 'pressedFillGas:'}},
        image([right + 360, 6, 34, 34], 'fest_level_base', 'imgLevelBase'),
        label([right + 360, 6, 34, 34], '0', 15, 'lblLevel'),
        label([right + 398, 7, 76, 12], 'LEVEL', 9, align='left'),
        xp,
        view([right + 398, 33, 76, 12], [label([0, 0, 60, 12], '', 9, 'lblDeltaXP', color='#ffe14a')]),
        {'class': 'Button', 'frame': [right + 356, 2, 122, 44], 'outlet': 'buttonLevel',
         'actions': {'touchUpInside': 'pressedLevel:'}},
    ]


def _balloon(width, height, right):
    return [
        {'class': 'Button', 'frame': [0, 0, width, height], 'outlet': 'buttonOverall',
         'autoresizing': ['flexibleWidth', 'flexibleHeight'], 'actions': {'touchUpInside': 'touchedAnywhere:'}},
        {'class': 'PlayerInfoView', 'frame': [right + 254, 40, 220, 150], 'outlet': 'viewLevelBalloon'},
    ]


def _drop_status(subviews):
    keep = []
    for v in subviews:
        if v.get('outlet') in STATUS_OUTLETS:
            continue
        if any(c.get('outlet') == 'lblDeltaXP' for c in v.get('subviews', [])):
            continue
        if v.get('class') == 'ImageView' and isinstance(v.get('image'), str) and (
                v['image'] in STATUS_IMAGES or v['image'] == 'fest_level_base'):
            continue
        if v.get('class') == 'Label' and v.get('text') == 'LEVEL' and not v.get('outlet'):
            continue
        keep.append(v)
    return keep


def hub_status_bar():
    """Rewrites the status bar inside the hub's own files, keeping the rest as it is."""
    for suffix, width, k in (('', 480, 1), ('-568h', 568, 1), ('~ipad', 1024, 2)):
        path = os.path.join(UI, 'FestMainViewController' + suffix + '.json')
        with open(path) as f:
            doc = json.load(f)
        root = doc['view']
        subs = _drop_status(root['subviews'])
        phone_width = width / k
        centre = (phone_width - 480) / 2
        right = phone_width - 480
        for v in subs:
            # The title shrinks to its room; the extra line may hold two lines ("SLOTS\n3/11").
            if v.get('outlet') == 'labelTitle':
                v['frame'] = [round((centre + 168) * k, 1), 2 * k, 184 * k, 24 * k]
                v.update({'shrinkToFit': True, 'minimumScale': 0.5})
            if v.get('outlet') == 'labelExtraInfo':
                v['frame'] = [round((centre + 168) * k, 1), 25 * k, 184 * k, 22 * k]
                v.update({'lines': 2, 'shrinkToFit': True, 'minimumScale': 0.6})
                v['font']['size'] = 9 * k
        bar_index = next(i for i, v in enumerate(subs)
                         if isinstance(v.get('image'), dict) and v['image'].get('name') == 'fest_status_bar')
        pieces = [_scaled(p, k) for p in _status_bar(centre, right)]
        over = [_scaled(p, k) for p in _balloon(width, root['frame'][3], right)]
        over[0]['frame'] = [0, 0, width, root['frame'][3]]
        root['subviews'] = subs[:bar_index + 1] + pieces + subs[bar_index + 1:] + over
        with open(path, 'w') as f:
            json.dump(doc, f, indent=1)
            f.write('\n')


def ruby_shop():
    """The canvas (its row of cards and the loading cover) and the card it shows the packs on."""
    doc = {'owner': 'FestCanvasShopViewController', 'view': {
        'class': 'FestCanvasView', 'frame': [0, 0, 480, 222], 'autoresizing': ['flexibleWidth', 'flexibleHeight'],
        'subviews': [
            {'class': 'ScrollView', 'frame': [0, 0, 480, 222], 'outlet': 'scrollViewWithItens',
             'autoresizing': ['flexibleWidth', 'flexibleHeight']},
            view([0, 0, 480, 222], [label([0, 90, 480, 40], 'Loading...', 18,
                                          autoresizing=['flexibleWidth', 'flexibleTopMargin', 'flexibleBottomMargin'])],
                 'viewLoading', backgroundColor='#00000080', autoresizing=['flexibleWidth', 'flexibleHeight']),
        ]}}
    big = copy.deepcopy(doc)
    big['view'] = _scaled(doc['view'], TABLET)
    big['view']['frame'] = [0, 0, 1024, 572]
    for v in big['view']['subviews']:
        v['frame'] = [0, 0, 1024, 572]
    big['view']['subviews'][1]['subviews'][0]['frame'] = [0, 266, 1024, 40]
    write('FestCanvasShopViewController', doc, big)
    card = {'owner': 'CareerShopCardViewController', 'view': {'class': 'View', 'frame': [0, 0, 120, 190],
                                                              'backgroundColor': '#00000000', 'subviews': [
        image([0, 0, 120, 190], {'name': 'fest_popup_frame', 'capInsets': [24, 24, 24, 24]}, contentMode='scaleToFill'),
        dark([4, 10, 112, 22], '', 15, 'lblTitle'),
        image([20, 32, 80, 80], '', 'imgBackCardImage'),
        image([24, 116, 20, 20], 'fest_ruby_icon', 'imageViewIconReward'),
        dark([48, 114, 60, 24], '', 16, 'lblReward', align='left'),
        button([10, 144, 100, 38], '', 'buy:', 'button', size=16),
        label([10, 144, 100, 38], '', 13, 'lblPrice', userInteractionEnabled=False),
    ]}}
    for v in card['view']['subviews']:
        if v.get('image') == '':
            del v['image']
    big = copy.deepcopy(card)
    big['view'] = _scaled(card['view'], TABLET)
    write('CareerShopCardViewControllerForFest', card, big)


if __name__ == '__main__':
    ruby_offer()
    fill_gas()
    unmet_requirements()
    player_info()
    hub_status_bar()
    ruby_shop()
