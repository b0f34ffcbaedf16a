#!/usr/bin/env python3
"""Writes the interface files of the multiplayer screens into assets/ui/: the main menu at phone
(480 x 320), four-inch ("-568h", 568 x 320) and tablet ("~ipad", the four-inch layout scaled and
centred) sizes, and its cells (the game row and the bike of the equipped-bike strip).

  multiplayer.py      (re)write every file
"""
import json
import os

from sidemodes import PAD_SCALE, UI, button, font, image, label, view
from sidemodes import pad as pad_layout

BROWN = '#853c09'
CREAM_PANEL = '#fff1d6b3'


def write_doc(name, doc):
    with open(os.path.join(UI, name + '.json'), 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')


def menu(width):
    """The main menu `width` points wide: buttons and the bike strip on the left, the games on the right."""
    right = 176
    rw = width - right - 8
    flex_w = ['flexibleWidth']
    subviews = [
        image([0, 0, width, 320], 'vk_stageselect_fundo', contentMode='scaleToFill',
              autoresizing=['flexibleWidth', 'flexibleHeight']),
        button([8, 8, 70, 32], 'BACK', 'goBack:'),
        label([width / 2 - 110, 4, 220, 38], 'MULTIPLAYER', 26, outlet='lblMultiplayerText', color=BROWN,
              outline=False, userInteractionEnabled=False),
        button([width - 78, 8, 70, 32], 'SHOP', 'goShop:'),
        button([8, 48, 160, 44], 'NEW GAME', 'createGame:', size=16),
        view([8, 98, 160, 44], [
            button([0, 0, 160, 44], '', 'createFacebookGame:', background='VKMulti_facebook'),
            label([44, 4, 110, 18], 'FACEBOOK', 13, outlet='lblFacebookFirstLine', userInteractionEnabled=False,
                  shrinkToFit=True, minimumScale=0.5),
            label([44, 22, 110, 18], 'FRIENDS', 11, outlet='lblFacebookSecondLine', userInteractionEnabled=False,
                  shrinkToFit=True, minimumScale=0.5),
        ]),
        button([8, 148, 160, 34], 'RANKING', 'goRanking:', size=14),
        button([8, 188, 76, 30], 'LOG OUT', 'logout:', size=10),
        button([92, 188, 76, 30], 'SYNC', 'forceUpdate', size=10),
        view([8, 224, 160, 90], [
            label([0, 0, 160, 14], 'YOUR BIKE', 11, color=BROWN, outline=False, userInteractionEnabled=False),
            {'class': 'MPEquippedBikeView', 'outlet': 'viewEquippedBikes', 'frame': [0, 14, 160, 76],
             'clipsToBounds': True},
        ], backgroundColor=CREAM_PANEL, cornerRadius=8),
        view([right, 48, rw, 244], [], backgroundColor=CREAM_PANEL, cornerRadius=10,
             autoresizing=flex_w),
        image([right, 48, rw, 30], 'players_bg-top', outlet='imgViewHeader', contentMode='scaleToFill',
              autoresizing=flex_w),
        image([right, 78, rw, 0], 'players_bg-mid', outlet='imgScrollBG', contentMode='scaleToFill',
              autoresizing=flex_w),
        view([right, 48, rw, 30], [
            button([8, 3, rw / 2 - 12, 24], 'MOST PLAYED', 'toggleFilter:', outlet='btnMostPlayed', size=11,
                   background='VKMulti_filter', tag=1, titleColorSelected='#ffe27a'),
            button([rw / 2 + 4, 3, rw / 2 - 12, 24], 'MOST RECENT', 'toggleFilter:', outlet='btnMostRecent',
                   size=11, background='VKMulti_filter', tag=2, titleColorSelected='#ffe27a'),
        ], outlet='viewHeader', autoresizing=flex_w),
        {'class': 'TableView', 'outlet': 'tableGames', 'frame': [right, 78, rw, 212], 'rowHeight': 56,
         'clipsToBounds': True, 'autoresizing': flex_w},
        image([right, 78, rw, 8], 'players_scroll_shadow', outlet='imgScrollShadow', contentMode='scaleToFill',
              hidden=True, userInteractionEnabled=False, autoresizing=flex_w),
        view([right, 48, rw, 244], [
            label([16, 60, rw - 32, 70], '', 16, outlet='lblCreateGameText', color=BROWN, outline=False, lines=3,
                  shrinkToFit=True, minimumScale=0.6, autoresizing=flex_w),
            button([rw / 2 - 80, 150, 160, 44], 'CREATE GAME', 'createGame:', size=16,
                   autoresizing=['flexibleLeftMargin', 'flexibleRightMargin']),
        ], outlet='createNewGameView', hidden=True, autoresizing=flex_w),
        view([right, 292, rw, 24], [
            label([4, 2, rw - 8, 20], '', 11, outlet='lblLoggedAs', color=BROWN, outline=False, shrinkToFit=True,
                  minimumScale=0.6, autoresizing=flex_w),
            {'class': 'Button', 'outlet': 'btnChangeUserName', 'frame': [0, 0, rw, 24],
             'actions': {'touchUpInside': 'editUserName:'}, 'autoresizing': flex_w},
        ], outlet='viewTableFooter', hidden=True, autoresizing=flex_w),
        view([width / 2 - 110, 268, 220, 30], [
            {'class': 'ActivityIndicatorView', 'frame': [8, 5, 20, 20], 'animating': True},
            label([32, 2, 184, 26], 'Updating games', 12, outlet='lblUpdatingGames', align='left',
                  shrinkToFit=True, minimumScale=0.6),
        ], outlet='viewUpdatingGames', backgroundColor='#000000b0', cornerRadius=8, hidden=True,
            autoresizing=['flexibleLeftMargin', 'flexibleRightMargin']),
    ]
    root = {'class': 'View', 'frame': [0, 0, width, 320], 'backgroundColor': '#2a1606',
            'autoresizing': ['flexibleWidth', 'flexibleHeight'], 'subviews': subviews}
    return {'owner': 'MultiplayerInitialViewController', 'view': root}


def game_row(width):
    left = ['flexibleLeftMargin']
    small = {'outline': False, 'color': '#b18668', 'userInteractionEnabled': False}
    cell = {'class': 'MultiplayerInitialCell', 'frame': [0, 0, width, 56], 'subviews': [
        image([0, 0, width, 56], 'players_bg-mid', outlet='imgBackground', contentMode='scaleToFill',
              autoresizing=['flexibleWidth']),
        {'class': 'ImageView', 'outlet': 'imgBackgroundLinha', 'frame': [12, 55, width - 24, 1],
         'backgroundColor': '#b0754073', 'autoresizing': ['flexibleWidth']},
        image([8, 8, 40, 40], 'VKMulti_barra-avatar', outlet='userPictureImageView', contentMode='aspectFill',
              clipsToBounds=True, cornerRadius=4),
        label([54, 4, width - 220, 20], '', 14, outlet='lblFriendName', align='left', shrinkToFit=True,
              minimumScale=0.5, clipsToBounds=True, autoresizing=['flexibleWidth'], **small),
        label([54, 26, 40, 12], 'WINS', 9, outlet='lblConstWins', align='left', **small),
        label([54, 38, 40, 14], '0', 12, outlet='lblWins', align='left', **small),
        label([96, 26, 46, 12], 'LOSSES', 9, outlet='lblConstLosses', align='left', **small),
        label([96, 38, 46, 14], '0', 12, outlet='lblLost', align='left', **small),
        image([width - 160, 8, 56, 40], 'VKMulti_barra-avatar', outlet='imgViewBike', autoresizing=left),
        {'class': 'Button', 'outlet': 'btnBike', 'frame': [width - 160, 8, 56, 40],
         'actions': {'touchUpInside': 'selectBike:'}, 'autoresizing': left},
        # The status of a waiting game stands where the opponent's bike would: a waiting row shows
        # no bike, and its nudge button keeps its own place beside the text.
        label([width - 160, 10, 80, 16], '', 11, outlet='lblGameStatusFirstLine', autoresizing=left, **small),
        label([width - 160, 28, 80, 16], '', 11, outlet='lblGameStatusSecondLine', autoresizing=left, **small),
        {'class': 'Button', 'outlet': 'btnplay', 'frame': [width - 78, 10, 36, 36], 'image': 'icon_play_multiplayer',
         'actions': {'touchUpInside': 'goPlayMenu:'}, 'autoresizing': left},
        {'class': 'ActivityIndicatorView', 'outlet': 'actLoading', 'frame': [width - 74, 14, 28, 28],
         'hidden': True, 'autoresizing': left},
        {'class': 'Button', 'outlet': 'btnDelete', 'frame': [width - 36, 16, 24, 24],
         'image': 'icon_delete_multiplayer', 'actions': {'touchUpInside': 'deleteGame:'}, 'autoresizing': left},
    ]}
    return {'owner': 'self', 'view': cell}


def bike_cell():
    cell = {'class': 'MPEquippedBikeCollectionViewCell', 'frame': [0, 0, 64, 76], 'subviews': [
        image([0, 0, 64, 76], 'equippedbike_bg-innactive', outlet='imgBackground', contentMode='scaleToFill'),
        image([4, 12, 56, 40], 'VKMulti_barra-avatar', outlet='imgBike'),
        label([0, 58, 64, 14], 'EQUIPPED', 9, outlet='lblSelectedBike', hidden=True, userInteractionEnabled=False),
        {'class': 'Button', 'frame': [0, 0, 64, 76], 'actions': {'touchUpInside': 'chooseBike:'}},
        {'class': 'Button', 'outlet': 'btnLock', 'frame': [42, 4, 18, 18], 'image': 'equippedbike_lock',
         'userInteractionEnabled': False},
    ]}
    return {'owner': 'self', 'view': cell}


def option_popup(width):
    """The new-game popup: a dimmed screen (a tap on it goes back to the menu) under a cream panel."""
    x = width / 2 - 150
    centre = ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin', 'flexibleBottomMargin']
    random_look = lambda outlet, plate, text, hidden: view([20, 40, 260, 50], [
        button([0, 0, 260, 50], '', 'pressedRandom:', background=None,
               backgroundImage={'name': plate, 'capInsets': [14, 14, 14, 14]}),
        label([60, 4, 192, 42], text, 13, lines=2, userInteractionEnabled=False, shrinkToFit=True, minimumScale=0.6),
    ], outlet=outlet, hidden=hidden)
    panel = view([x, 50, 300, 220], [
        label([20, 8, 220, 28], 'NEW GAME', 20, color=BROWN, outline=False, userInteractionEnabled=False),
        random_look('viewRandomAvailable', 'VKMulti_random', 'PLAY WITH A RANDOM OPPONENT', False),
        random_look('viewRandomWithVideo', 'VKMulti_random_video', 'WATCH A VIDEO FOR ONE MORE RANDOM GAME', True),
        view([20, 98, 260, 50], [
            button([0, 0, 260, 50], '', 'pressedFacebook:', background='VKMulti_facebook'),
            label([60, 4, 192, 42], 'PLAY WITH A FACEBOOK FRIEND', 13, lines=2, userInteractionEnabled=False,
                  shrinkToFit=True, minimumScale=0.6),
        ], outlet='facebookView'),
        button([20, 156, 260, 46], 'SEND A LINK TO A FRIEND', 'goToSeeLink:', size=13),
        view([256, 4, 40, 40], [
            button([4, 4, 32, 32], '', 'pressedCancel:', background=None, image='icon_delete_multiplayer'),
        ], outlet='cancelButtonView'),
    ], backgroundColor='#fff1d6f2', cornerRadius=12, autoresizing=centre)
    root = {'class': 'View', 'frame': [0, 0, width, 320], 'autoresizing': ['flexibleWidth', 'flexibleHeight'],
            'subviews': [
                {'class': 'Button', 'frame': [0, 0, width, 320], 'backgroundColor': '#00000080',
                 'actions': {'touchUpInside': 'pressedBackground:'},
                 'autoresizing': ['flexibleWidth', 'flexibleHeight']},
                panel]}
    return {'owner': 'RandomFacebookOptionPopUpViewController', 'view': root}


def link_screen(width):
    """The new-game link screen: a cream panel over the dimmed screen."""
    centre = ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin', 'flexibleBottomMargin']
    dark = {'color': BROWN, 'outline': False, 'userInteractionEnabled': False}

    def share(x, title_outlet, title, action, outlet, plate):
        return [button([x, 146, 120, 50], '', action, outlet=outlet, background=plate),
                label([x, 198, 120, 18], title, 14, outlet=title_outlet, **dark)]

    panel = view([width / 2 - 220, 8, 440, 304], [
        button([8, 8, 64, 30], 'BACK', 'goBack:', size=12),
        label([80, 6, 280, 30], '', 20, outlet='lblTitle', **dark),
        label([20, 40, 400, 16], 'YOUR LINK', 12, outlet='lblSubtitleLine1', **dark),
        label([20, 56, 400, 14], '', 10, outlet='lblSubtitleLine2', **dark),
        view([20, 72, 400, 32], [
            {'class': 'ActivityIndicatorView', 'frame': [8, 6, 20, 20], 'animating': True},
            label([34, 4, 360, 24], 'Getting your link...', 12, align='left', **dark),
        ], outlet='viewLoading', backgroundColor='#ffffffb3', cornerRadius=6),
        view([20, 72, 400, 32], [
            label([8, 4, 384, 24], '', 13, outlet='lblLink', color='#1b3f8b', outline=False, shrinkToFit=True,
                  minimumScale=0.5),
        ], outlet='viewWithLink', backgroundColor='#ffffffe6', cornerRadius=6, hidden=True),
        label([20, 110, 220, 26], '', 13, outlet='lblUserName', align='left', **dark),
        {'class': 'TextField', 'outlet': 'tfdUserName', 'frame': [20, 110, 220, 26], 'font': font(13),
         'textColor': BROWN, 'enabled': False, 'hidden': True},
        button([246, 108, 80, 30], 'NAME', 'editUserName:', outlet='btnEditUserName', size=11),
        button([332, 108, 88, 30], 'COPY', 'copyLink:', outlet='btnCopy', size=12),
        *share(20, 'lblSMS', 'SMS', 'sendSMS:', 'btnSMS', 'VKMulti_sms'),
        *share(160, 'lblEmail', 'EMAIL', 'sendEmail:', 'btnEmail', 'VKMulti_email'),
        *share(300, 'lblShare', 'SHARE', 'postOnFacebookWall:', 'btnFacebook', 'VKMulti_facebook'),
        label([20, 220, 400, 30], '', 11, outlet='lblDetailFirstLine', lines=2, **dark),
        label([20, 262, 170, 26], '', 12, outlet='lblPasteYourLink', align='left', shrinkToFit=True,
              minimumScale=0.6, **dark),
        {'class': 'TextField', 'outlet': 'tfdLinkPasted', 'frame': [194, 260, 150, 30], 'font': font(12),
         'textColor': BROWN, 'placeholder': 'velkor://newgame...', 'backgroundColor': '#ffffffe6'},
        button([350, 258, 70, 34], 'OPEN', 'createGameByPasteLink:', size=12),
    ], backgroundColor='#fff1d6f7', cornerRadius=12, autoresizing=centre)
    root = {'class': 'View', 'frame': [0, 0, width, 320], 'backgroundColor': '#00000080',
            'autoresizing': ['flexibleWidth', 'flexibleHeight'], 'subviews': [panel]}
    return {'owner': 'LinkToCreateGameViewController', 'view': root}


def ranking(width):
    """The wins ranking: the tabs over the list, the buttons above."""
    rw = width - 16
    flex_w = ['flexibleWidth']
    subviews = [
        image([0, 0, width, 320], 'vk_stageselect_fundo', contentMode='scaleToFill',
              autoresizing=['flexibleWidth', 'flexibleHeight']),
        button([8, 8, 70, 32], 'BACK', 'back:'),
        label([width / 2 - 120, 4, 240, 38], 'WINNERS RANKING', 22, outlet='lblWinnersRanking', outline=False,
              userInteractionEnabled=False),
        button([width - 78, 8, 70, 32], 'SHOP', 'goShop:'),
        view([8, 48, rw, 226], [], backgroundColor=CREAM_PANEL, cornerRadius=10, autoresizing=flex_w),
        image([8, 48, rw, 32], 'VKMulti_player-topoA', outlet='imgTabHeader', contentMode='scaleToFill',
              autoresizing=flex_w),
        {'class': 'Button', 'frame': [8, 48, rw / 2, 32], 'actions': {'touchUpInside': 'showFriendsRanking:'}},
        {'class': 'Button', 'frame': [8 + rw / 2, 48, rw / 2, 32],
         'actions': {'touchUpInside': 'showGameFriendsRanking:'}},
        label([8, 52, rw / 2, 24], 'FRIENDS', 14, outlet='lblFriends', outline=False, userInteractionEnabled=False),
        label([8 + rw / 2, 52, rw / 2, 24], 'GAMES', 14, outlet='lblGames', outline=False,
              userInteractionEnabled=False),
        view([8, 80, rw, 194], [
            {'class': 'TableView', 'outlet': 'tableRanking', 'frame': [0, 0, rw, 194], 'rowHeight': 50,
             'clipsToBounds': True, 'autoresizing': flex_w},
        ], outlet='viewRanking', hidden=True, autoresizing=flex_w),
        view([8, 80, rw, 194], [
            {'class': 'ActivityIndicatorView', 'frame': [rw / 2 - 14, 70, 28, 28], 'animating': True},
            label([0, 104, rw, 24], 'Loading ranking...', 13, color=BROWN, outline=False),
        ], outlet='viewLoading', autoresizing=flex_w),
        button([8, 280, 160, 34], 'NEW GAME', 'createNewGame:', size=13),
        button([width - 168, 280, 160, 34], 'ALL PLAYERS', 'showGlobalLeaderboard', size=13),
    ]
    root = {'class': 'View', 'frame': [0, 0, width, 320], 'backgroundColor': '#2a1606',
            'autoresizing': ['flexibleWidth', 'flexibleHeight'], 'subviews': subviews}
    return {'owner': 'RankingViewController', 'view': root}


def ranking_row(width):
    small = {'outline': False, 'color': '#b18668', 'userInteractionEnabled': False}
    cell = {'class': 'RankingViewCell', 'frame': [0, 0, width, 50], 'subviews': [
        image([0, 0, width, 50], 'players_bg-mid', contentMode='scaleToFill', autoresizing=['flexibleWidth']),
        image([8, 7, 36, 36], 'trophy_empty', outlet='imgPositionOnRanking'),
        image([52, 5, 40, 40], 'VKMulti_barra-avatar', outlet='imgRanking', contentMode='aspectFill',
              clipsToBounds=True, cornerRadius=4),
        label([100, 13, width - 220, 24], '', 13, outlet='lblName', align='left', shrinkToFit=True,
              minimumScale=0.5, autoresizing=['flexibleWidth'], **small),
        label([width - 112, 6, 100, 22], '0', 18, outlet='lblWins', autoresizing=['flexibleLeftMargin'], **small),
        label([width - 112, 28, 100, 14], 'TOTAL WINS', 9, outlet='lblTotalWins', autoresizing=['flexibleLeftMargin'],
              **small),
    ]}
    return {'owner': 'self', 'view': cell}


def pad(doc):
    """The tablet file, whose tables' rows grow with the tablet cells they hold."""
    doc = pad_layout(doc)

    def rows(v):
        if 'rowHeight' in v:
            v['rowHeight'] = round(v['rowHeight'] * PAD_SCALE, 1)
        for s in v.get('subviews', []):
            rows(s)
    rows(doc['view'])
    return doc


def scaled_cell(doc, k):
    from sidemodes import _scaled
    return {'owner': doc['owner'], 'view': _scaled(doc['view'], k)}


if __name__ == '__main__':
    write_doc('MultiplayerInitialViewController', menu(480))
    write_doc('MultiplayerInitialViewController-568h', menu(568))
    write_doc('MultiplayerInitialViewController~ipad', pad(menu(568)))
    write_doc('MultiplayerInitialCellViewController', game_row(296))
    write_doc('MultiplayerInitialCellViewController-568h', game_row(384))
    write_doc('MultiplayerInitialCellViewController~ipad', scaled_cell(game_row(384), 1.8))
    write_doc('RandomFacebookOptionPopUpViewController', option_popup(480))
    write_doc('RandomFacebookOptionPopUpViewController-568h', option_popup(568))
    write_doc('RandomFacebookOptionPopUpViewController~ipad', pad(option_popup(568)))
    write_doc('LinkToCreateGameViewController', link_screen(480))
    write_doc('LinkToCreateGameViewController-568h', link_screen(568))
    write_doc('LinkToCreateGameViewController~ipad', pad(link_screen(568)))
    write_doc('RankingViewController', ranking(480))
    write_doc('RankingViewController-568h', ranking(568))
    write_doc('RankingViewControlleriPad', pad(ranking(568)))
    write_doc('RankingCellViewController', ranking_row(552))
    write_doc('RankingCellViewControlleriPad', scaled_cell(ranking_row(552), 1.8))
    write_doc('MPEquippedBikeCollectionViewCell', bike_cell())
    write_doc('MPEquippedBikeCollectionViewCell~ipad', scaled_cell(bike_cell(), 1.8))
