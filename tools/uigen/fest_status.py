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


if __name__ == '__main__':
    ruby_offer()
