#!/usr/bin/env python3
"""Writes the interface files of the garage and the chest screens into assets/ui/: the garage card
cell and the screens built on it. Cells are scaled up for tablets.

  garage.py      (re)write every file
"""
from sidemodes import label, image
from tournaments import cell, write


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


def main():
    write('GarageCardView', *garage_card())


if __name__ == '__main__':
    main()
