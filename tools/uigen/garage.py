#!/usr/bin/env python3
"""Writes the interface files of the garage and the chest screens into assets/ui/: the garage card
cell and the screens built on it, the prize scene and the tournament's chest choice. Cells are
scaled up for tablets.

  garage.py      (re)write every file
"""
from sidemodes import button, content, label, image, pad, screen, view
from tournaments import cell, owned, write


def garage_card():
    stars = [image([22 + i * 11, 95, 11, 11], '', 'imageStar%d' % (i + 1)) for i in range(5)]
    return cell('GarageCardView', [0, 0, 100, 110], [
        # The frame is the button, so the whole card takes the tap; what lies over it takes none.
        {'class': 'Button', 'frame': [0, 0, 100, 110], 'outlet': 'buttonFrame',
         'actions': {'touchUpInside': 'pressedCard'}},
        image([0, 0, 100, 110], 'slot_full_red', 'imageGlow', contentMode='scaleToFill', hidden=True),
        image([12, 8, 76, 54], '', 'imageItem'),
        label([4, 63, 92, 16], 'Empty', 11, 'labelItem', lines=1),
        label([4, 79, 92, 14], '', 10, 'labelLevel', color='#ffe14a'),
    ] + stars + [
        image([74, 2, 24, 24], 'number_parts', 'imageCount', hidden=True),
        label([74, 2, 24, 24], '', 11, 'labelCount', hidden=True),
        {'class': 'ActivityIndicatorView', 'frame': [38, 24, 24, 24], 'outlet': 'activityIndicator', 'hidden': True},
    ])


def uncomplete_bike():
    rows = []
    for i in range(4):
        rows += [image([0, 22 + i * 24, 22, 22], '', 'imageViewAbility%d' % (i + 1)),
                 label([26, 22 + i * 24, 190, 22], '', 12, 'labelAbility%d' % (i + 1), align='left')]
    abilities = view([10, 76, 220, 118], [
        label([0, 0, 200, 18], 'Abilities', 13, 'labelAbility', align='left', color='#ffe14a'),
        label([0, 22, 200, 22], 'No abilities', 12, 'labelNoAbilities', align='left'),
    ] + rows, 'viewWithAbilitie')
    stars = [image([i * 22, 0, 20, 20], '', 'star%d' % (i + 1)) for i in range(5)]
    cards = [view([248 + (i % 2) * 114, 8 + (i // 2) * 104, 110, 100], [], 'partView%d' % (i + 1)) for i in range(4)]
    return owned('UncompleteFestBikeViewController', [0, 0, 480, 222], [
        label([10, 4, 230, 24], '', 18, 'labelBikeName', align='left'),
        view([10, 30, 120, 20], stars, 'viewWithCategory'),
        label([10, 52, 230, 20], '', 13, 'lblRarityName', align='left'),
        abilities,
        label([10, 196, 230, 20], '', 13, 'labelMissingParts', align='left', color='#ffb0b0'),
    ] + cards)


def uncomplete_part_card():
    return owned('UncompleteFestBikePartCardViewController', [0, 0, 110, 100], [
        image([0, 0, 110, 100], 'slot_full', contentMode='scaleToFill'),
        image([10, 8, 90, 64], '', 'imagePart'),
        image([80, 2, 26, 26], 'number_parts', 'imageBalloon'),
        label([80, 2, 26, 26], '0', 12, 'labelQuantity'),
        label([4, 76, 102, 18], '', 12, 'labelName'),
    ])


def bike_earned_card():
    # The card is centred on the chest, nearly the screen's height on a phone: the title is one
    # short line just above it so it stays on screen.
    return owned('BikeEarnedCardViewController', [0, 0, 240, 298], [
        label([0, 0, 240, 28], 'You have just EARNED a NEW BIKE', 13, 'labelCompletedBike', lines=1),
        view([25, 28, 190, 270], [], 'bikeCardContainer'),
    ])


def part_earned_card():
    stars = [image([23 + i * 15, 112, 14, 14], 'blue_star_big_big', 'star%d' % (i + 1)) for i in range(5)]
    return cell('PartEarnedCardView', [0, 0, 120, 150], [
        image([0, 0, 120, 150], 'slot_full', contentMode='scaleToFill'),
        label([4, 6, 112, 18], '', 12, 'partName'),
        image([10, 28, 100, 80], '', 'partImage'),
    ] + stars)


FULL = [0, 0, 568, 320]
STRETCH = ['flexibleWidth', 'flexibleHeight']


def prize_scene():
    empty = view([134, 64, 300, 190], [
        image([0, 0, 300, 190], 'card_tournament', contentMode='scaleToFill'),
        label([10, 14, 280, 48], 'THE CHEST WAS EMPTY', 17, lines=2),
        label([20, 70, 260, 24], 'TRY AGAIN FOR AN EXTRA CHANCE', 13, 'lblTryAgain', color='#ffe14a'),
        image([106, 100, 26, 26], 'fest_ruby_icon', 'imgExtraChancePrice'),
        label([136, 100, 60, 26], '0', 16, 'lblExtraChancePrice', align='left'),
        button([60, 136, 180, 40], 'EXTRA CHANCE', 'extraChance', 'btnExtraChance', size=15),
    ], 'viewWithExplanationNoPrize')
    chances = [label([10, 110 + i * 26, 170, 22], '', 13, 'lblChance%d' % (i + 1), align='left') for i in range(4)]
    main = view(FULL, [
        view(FULL, [], 'viewBackground', backgroundColor='#000000c8', autoresizing=STRETCH),
        view(FULL, [image([204, 80, 160, 160], 'fest_rays', 'imageViewBackgroundShining1')], 'viewBackgroundShining1',
             autoresizing=STRETCH),
        image([164, 40, 240, 240], 'fest_rays', 'imageViewBackgroundShining2'),
        view(FULL, [], 'viewPrizeParticles', autoresizing=STRETCH),
        image([234, 110, 100, 100], '', 'imgWithChest'),
        image([184, 90, 200, 140], '', 'imageWithPrize'),
        label([184, 48, 200, 32], '', 22, 'labelWithRarity'),
    ] + chances + [
        # The whole screen is the open button; the empty chest's offer lies over it.
        {'class': 'Button', 'frame': FULL, 'outlet': 'openBoxButton', 'actions': {'touchUpInside': 'openBox:'},
         'autoresizing': STRETCH},
        empty,
    ], 'viewMainView', autoresizing=STRETCH)
    flash = view(FULL, [image(FULL, 'fest_flash', contentMode='scaleToFill', autoresizing=STRETCH)], 'viewPrizeFlash',
                 backgroundColor='#ffffff', autoresizing=STRETCH)
    doc = screen('FestCollectPrizeAnimationViewController', [main, flash])
    return doc, pad(doc)


def tutorial():
    def panel(outlet, subviews):
        return view([84, 30, 400, 260], [image([0, 0, 400, 260], 'card_tournament', contentMode='scaleToFill')] + subviews,
                    outlet, autoresizing=['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin',
                                          'flexibleBottomMargin'])

    def chest(n, x):
        return [
            {'class': 'Button', 'frame': [x, 76, 110, 110], 'image': 'PRETO_00000', 'outlet': 'btnChestGetPrize%d' % n,
             'actions': {'touchUpInside': 'pressedGetBike%d:' % n}},
            button([x + 5, 196, 100, 36], 'OPEN', 'pressedGetBike%d:' % n, 'btnGetPrize%d' % n, size=15),
        ]
    welcome = panel('viewWithWelcome', [
        label([20, 14, 360, 54], 'WELCOME TO THE TOURNAMENTS!\nOpen both chests to get your first bikes.', 15, lines=2),
    ] + chest(1, 70) + chest(2, 220))
    special = panel('viewWithChestExplanation', [
        label([20, 20, 360, 130], 'Great bikes! The SPECIAL CHEST holds more bikes and parts: four parts make a whole '
              'bike. Go and open it!', 15, lines=4),
        button([110, 180, 180, 44], 'GO TO CHEST', 'pressedGoToChest:', size=16),
    ])
    tournaments = panel('viewWithTournamentsExplanation', [
        label([20, 20, 360, 130], 'Enter TOURNAMENTS with your bikes, race their tracks and finish high to win chests '
              'with prizes.', 15, lines=4),
        button([110, 180, 180, 44], 'OK', 'pressedDismiss:', size=16),
    ])
    doc = screen('FestTutorialViewController', [welcome, special, tournaments], background='#00000080')
    return doc, pad(doc)


def machine_canvas():
    centred = ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin', 'flexibleBottomMargin']
    news = view([0, 0, 170, 150], [
        image([0, 0, 170, 150], 'card_tournament', contentMode='scaleToFill'),
        label([8, 8, 154, 134], '', 13, 'lblNews', lines=6),
    ], 'viewDefaultNews')
    offer = view([0, 0, 170, 150], [
        image([0, 0, 170, 150], 'card_tournament', contentMode='scaleToFill'),
        label([8, 6, 154, 40], '', 13, 'lblOffer', lines=2, color='#ffe14a'),
        view([8, 50, 154, 36], [
            image([30, 4, 28, 28], '', 'imgAbility'),
            label([60, 4, 90, 28], '', 13, 'lblOfferDescription', align='left'),
        ]),
        view([27, 88, 116, 22], [], 'viewCategory'),
        label([8, 116, 154, 24], '', 12, 'lblOfferTimeLeft', color='#bfe6ff'),
    ], 'viewOffer', hidden=True)
    # The chest's own panel holds the price row, which the canvas centres within the panel.
    chest = view([0, 0, 250, 210], [
        image([0, 0, 250, 210], 'card_tournament', contentMode='scaleToFill'),
        label([0, 6, 250, 22], 'SPECIAL CHEST', 16),
        image([70, 28, 110, 110], 'ouro_bounce_00000', 'imgChest'),
        image([90, 140, 24, 24], 'fest_ruby_icon', 'imgRuby'),
        label([118, 140, 60, 24], '0', 17, 'lblPrice', align='left'),
        button([65, 166, 120, 38], 'OPEN', 'spin:', 'btnSpin', size=17),
    ])
    machine = view([20, 6, 440, 210], [
        chest,
        view([262, 30, 170, 150], [news, offer]),
    ], 'viewMachine', autoresizing=centred)
    doc, big = owned('FestCanvasMachineViewController', [0, 0, 480, 222], [machine])
    for d in (doc, big):
        d['view']['class'] = 'FestCanvasRootView'
        d['view']['autoresizing'] = STRETCH
    return doc, big


def slot_popups():
    texts = [label([0, 8, 300, 22], '', 14, 'lblCapacity', color='#5a2d00', outline=False),
             label([0, 34, 300, 22], '', 14, 'lblCurrent', color='#5a2d00', outline=False)]
    buy = owned('FestBuySlotsViewController', [0, 0, 300, 168], texts + [
        view([18, 84, 128, 44], [], 'buttonHolder1'),
        view([154, 84, 128, 44], [], 'buttonHolder2'),
    ], k=2)
    full = owned('FestGarageIsFullViewController', [0, 0, 300, 168], texts + [
        view([8, 68, 138, 40], [], 'viewButton1'),
        view([154, 68, 138, 40], [], 'viewButton2'),
        view([80, 116, 140, 40], [], 'viewButton3'),
    ], k=2)
    return buy, full


def chest_choice():
    chests, prizes = [], []
    for tag in range(10):
        x, y = 22 + (tag % 5) * 90, 100 + (tag // 5) * 92
        chests.append({'class': 'Button', 'frame': [x, y, 80, 84], 'image': 'PRETO_00000', 'tag': tag,
                       'outlet': 'buttonsChest%d' % tag, 'actions': {'touchUpInside': 'pressedChest:'}})
        # Each prize sits over the lid of the chest with its tag.
        prizes.append(image([x + 6, y - 2, 68, 46], '', 'dreamPrizes%d' % tag, tag=tag, alpha=0))
    doc = screen('ChestChoiceViewController', [content([
        image([140, 40, 200, 200], 'fest_rays', alpha=0.35),
        label([40, 4, 400, 28], 'CHOOSE A CHEST', 21, 'lblChooseChest', color='#ffe14a'),
        label([40, 32, 400, 40], '', 15, 'labelChestsCount', lines=2),
        label([40, 74, 400, 20], 'TAP ONE TO OPEN IT', 13, 'lblChestsHavePrize', color='#bfe6ff'),
    ] + chests + prizes + [
        button([150, 279, 180, 36], 'CONTINUE', 'overallPressed', 'btnOverall', size=17, hidden=True),
    ])], background='#12082a')
    return doc, pad(doc)


def main():
    write('GarageCardView', *garage_card())
    write('UncompleteFestBikeViewController', *uncomplete_bike())
    write('UncompleteFestBikePartCardViewController', *uncomplete_part_card())
    write('BikeEarnedCardViewController', *bike_earned_card())
    write('PartEarnedCardView', *part_earned_card())
    write('FestCollectPrizeAnimationViewController', *prize_scene())
    write('FestTutorialViewController', *tutorial())
    write('ChestChoiceViewController', *chest_choice())
    write('FestCanvasMachineViewController', *machine_canvas())
    buy, full = slot_popups()
    write('FestBuySlotsViewController', *buy)
    write('FestGarageIsFullViewController', *full)


if __name__ == '__main__':
    main()
