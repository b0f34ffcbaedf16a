#!/usr/bin/env python3
"""Writes the interface files of the garage's power-up screens (the item picker, the power-up
screen and its slot) into assets/ui/. Both screens are pushed into the hub's canvas area, so they
are drawn at the phone's canvas size (480 x 222 points) and written again for tablets scaled into
the tablet's canvas (1024 x 572); the slot is simply scaled up.

  power_up.py      (re)write every file
"""
import copy
import json
import os

from sidemodes import UI, _scaled, button, image, label, view

PHONE = (480, 222)
TABLET = (1024, 572)
TABLET_SCALE = 2.1
FILL = ['flexibleWidth', 'flexibleHeight']
CENTRED = ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin', 'flexibleBottomMargin']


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


def stacked(owner, subviews, backdrop=None):
    """A screen of the hub's stack: its content centred in the canvas area, over an optional
    backdrop that covers the whole area."""
    def doc(size, k):
        w, h = size
        cw, ch = round(PHONE[0] * k, 1), round(PHONE[1] * k, 1)
        content = {'class': 'View', 'frame': [round((w - cw) / 2, 1), round((h - ch) / 2, 1), cw, ch],
                   'autoresizing': CENTRED, 'subviews': [_scaled(s, k) for s in subviews]}
        under = [dict(copy.deepcopy(backdrop), frame=[0, 0, w, h], autoresizing=FILL)] if backdrop else []
        return {'owner': owner, 'view': {'class': 'View', 'frame': [0, 0, w, h], 'autoresizing': FILL,
                                         'backgroundColor': '#00000000', 'subviews': under + [content]}}
    return doc(PHONE, 1), doc(TABLET, TABLET_SCALE)


def item_picker():
    grid = {'class': 'CollectionView', 'frame': [0, 0, 480, 222], 'outlet': 'collectionView', 'autoresizing': FILL,
            'itemSize': [100, 110], 'lineSpacing': 8, 'interitemSpacing': 12, 'sectionInset': [8, 12, 8, 12]}
    phone, tablet = stacked('ItemSelectionViewController', [grid])
    # The garage cards are 1.8 times larger on tablets.
    big = tablet['view']['subviews'][-1]['subviews'][0]
    big.update(itemSize=[180, 198], lineSpacing=14, interitemSpacing=22, sectionInset=[14, 22, 14, 22])
    return phone, tablet


def power_up():
    slots = [view([222 + i * 52, 44, 46, 46], [], 'slot%d' % (i + 1)) for i in range(5)]
    skip = view([0, 0, 480, 222], [
        {'class': 'Button', 'frame': [0, 0, 480, 222], 'actions': {'touchUpInside': 'skipAnimation'}},
        label([300, 198, 170, 18], 'TAP TO SKIP', 12, align='right', color='#ffe9b0'),
    ], 'viewSkipAnimation', hidden=True)
    return stacked('PowerUpViewController', [
        label([220, 12, 250, 22], 'CONSUME TO LEVEL UP', 15, color='#ffe9b0'),
        label([220, 102, 250, 22], 'XP GAINED: 0', 15, 'labelXPGained', color='#9be870'),
        button([262, 140, 164, 44], 'POWER UP', 'pressedPowerUp:', 'buttonPowerUp', size=18),
        view([324, 142, 40, 40], [{'class': 'ActivityIndicatorView', 'frame': [0, 0, 40, 40]}], 'activityPowerUp',
             hidden=True),
        view([0, 0, 480, 222], [], 'blackAlpha', backgroundColor='#000000c8', alpha=0, userInteractionEnabled=False),
        view([8, 6, 200, 210], [
            image([0, 0, 200, 210], 'card_tournament', contentMode='scaleToFill'),
            image([10, 22, 180, 104], '', 'imageBike'),
        ]),
        label([8, 136, 200, 26], 'LEVEL 1', 19, 'labelLevel'),
        view([28, 168, 160, 12], [], 'xpBarBG', backgroundColor='#1b2a44', borderColor='#ffe9b0', borderWidth=1),
        view([28, 168, 0, 12], [], 'xpBarFG', backgroundColor='#52c8ff'),
        label([28, 184, 80, 18], '0', 13, 'labelTotalXP', align='left'),
        label([108, 184, 80, 18], '0', 13, 'labelXPToNextLevel', align='right'),
        *slots,
        image([38, 30, 140, 110], 'fest_flash_1', 'viewYellowCard1', hidden=True),
        image([38, 30, 140, 110], 'fest_flash_2', 'viewYellowCard2', hidden=True),
        view([18, 72, 180, 44], [image([0, 0, 180, 44], 'fest_level_up', contentMode='scaleToFill'),
                                 label([0, 8, 180, 28], 'LEVEL UP!', 20, color='#ffe14a')], 'viewLevelUp',
             hidden=True),
        skip,
    ], backdrop=image([0, 0, 480, 222], 'fest_grid_background', contentMode='scaleToFill'))


def slot():
    doc = {'owner': 'SelectableItemButtonViewController',
           'view': {'class': 'View', 'frame': [0, 0, 46, 46], 'backgroundColor': '#00000000', 'autoresizing': FILL,
                    'subviews': [
                        image([0, 0, 46, 46], 'add_item', 'imageView', contentMode='scaleToFill', autoresizing=FILL),
                        {'class': 'Button', 'frame': [4, 4, 38, 38], 'outlet': 'button', 'autoresizing': FILL,
                         'actions': {'touchUpInside': 'pressedButton:'}},
                    ]}}
    big = copy.deepcopy(doc)
    big['view'] = _scaled(doc['view'], TABLET_SCALE)
    return doc, big


def main():
    write('ItemSelectionViewController', *item_picker())
    write('PowerUpViewController', *power_up())
    write('SelectableItemButtonViewController', *slot())


if __name__ == '__main__':
    main()
