#!/usr/bin/env python3
"""Writes the interface files of the garage's evolution pieces into assets/ui/: the ingredient
popups and their bike button, the evolution screen, the bike details and the catalogue screens.
Popup contents fit the popup frames' content areas (300 x 168, and 420 x 218 for the lists);
cards and contents are scaled up for tablets, screens are drawn at phone size and scaled into the
tablet screen as the side modes' are.

  evolution.py      (re)write every file
"""
from sidemodes import button, image, label, pad, screen, view
from tournaments import owned, stars, write


def bike_button():
    return owned('FestEvolutionBikeButtonViewController', [0, 0, 100, 120], [
        {'class': 'Button', 'frame': [4, 4, 92, 112], 'outlet': 'imgButton',
         'backgroundImage': {'name': 'btn_item', 'capInsets': [10, 10, 10, 10]},
         'actions': {'touchUpInside': 'buttonPressed'}},
        image([12, 14, 76, 52], '', 'imgBike', userInteractionEnabled=False),
        label([4, 70, 92, 18], '', 12, 'lblError', color='#ff6a5a', userInteractionEnabled=False),
        label([4, 90, 92, 22], '', 9, 'lblSubtitle', lines=2, userInteractionEnabled=False),
    ])


def single_bike(owner, notice):
    return owned(owner, [0, 0, 300, 168], [
        view([10, 8, 110, 150], [], 'viewCard'),
        label([130, 20, 160, 60], notice, 14, 'lblMissing', lines=3, color='#ffe14a'),
        view([140, 110, 140, 40], [], 'viewButton'),
    ])


def bike_in_use():
    return owned('FestBikeInUseViewController', [0, 0, 300, 168], [
        view([10, 8, 110, 150], [], 'viewCard'),
        label([130, 20, 160, 40], 'ENTERED IN A TOURNAMENT', 13, 'lblTournament', lines=2),
        label([130, 80, 160, 40], 'AVAILABLE IN 0s', 14, 'lblAvailable', lines=2, color='#ffe14a'),
    ])


def varied_issues():
    return owned('FestVariedBikeIssuesViewController', [0, 0, 420, 218], [
        label([10, 6, 400, 22], 'THESE BIKES CAN\'T EVOLVE YET', 14),
        view([10, 36, 400, 130], [], 'viewButtons'),
    ])


def in_tournament():
    return owned('FestBikeInTournamentViewController', [0, 0, 420, 218], [
        label([10, 2, 400, 20], '', 13, 'lblTop'),
        view([10, 24, 400, 122], [], 'viewButtons'),
        label([10, 148, 400, 20], '', 11, 'lblBottom', color='#ffe14a'),
        view([40, 172, 150, 40], [], 'viewCancelButton'),
        view([230, 172, 150, 40], [], 'viewEvolveButton'),
    ])


FLEX = ['flexibleWidth', 'flexibleHeight']
MARGINS = ['flexibleLeftMargin', 'flexibleRightMargin', 'flexibleTopMargin', 'flexibleBottomMargin']


def stacked(owner, subviews):
    """A screen of the hub's stack: the canvas area (480 x 222 on phones), its content centred."""
    return owned(owner, [0, 0, 480, 222], [view([0, 0, 480, 222], subviews, autoresizing=MARGINS)])


def flex(doc):
    for d in doc:
        d['view']['autoresizing'] = FLEX
    return doc


def slot(n, frame, outlet):
    return view(frame, [
        {'class': 'Button', 'frame': [0, 0, 64, 64], 'outlet': 'button' + outlet,
         'backgroundImage': {'name': 'btn_item', 'capInsets': [10, 10, 10, 10]}},
        image([6, 10, 52, 40], '', 'image' + outlet, userInteractionEnabled=False),
        label([-8, 48, 80, 16], '', 9, 'label' + outlet, color='#ff6a5a', userInteractionEnabled=False,
              hidden=True),
    ], 'view' + outlet)


def begin_button():
    # The screen wires its action by the ingredients' states. Its holder fades out as the merge
    # begins.
    b = button([0, 0, 176, 32], 'BEGIN EVOLUTION', None, 'buttonBeginEvolution', size=13)
    del b['actions']
    return view([300, 186, 176, 32], [b], 'fadingOut2')


def evolution_screen():
    recipes = view([4, 20, 56, 182], [
        view([0, 4 + i * 60, 56, 56], [
            image([0, 0, 56, 56], 'btn_item', contentMode='scaleToFill'),
            image([6, 10, 44, 34], '', 'imageRecipe%d' % (i + 1)),
            {'class': 'Button', 'frame': [0, 0, 56, 56], 'tag': i, 'actions': {'touchUpInside': 'pressedRecipe:'}},
        ], 'viewRecipe%d' % (i + 1)) for i in range(3)], 'menuRecipes')
    # The menu's holder fades out as the merge begins (the screen hides and shows the menu itself).
    recipes = view([4, 20, 56, 182], [dict(recipes, frame=[0, 0, 56, 182])], 'fadingOut3')
    result = view([300, 6, 176, 176], [
        image([0, 0, 176, 176], 'fest_bike_card', contentMode='scaleToFill'),
        label([8, 6, 160, 16], '', 12, 'resultingBikeRarity'),
        *stars(43, 24, 18, prefix='star', name='star_preto_big2'),
        image([18, 46, 140, 80], '', 'imageResultingBike'),
        view([28, 128, 120, 26], [image([i * 30, 0, 26, 26], '', 'imageViewPower%d' % (i + 1)) for i in range(4)],
             'viewWithPowers'),
        label([8, 154, 160, 18], '', 13, 'resultingBikeName'),
    ], 'resultingBikeView')
    # The backdrop lies behind the centred content and follows the screen's size, so that it
    # darkens the whole canvas while the slots merge over it.
    backdrop = image([0, 0, 480, 222], 'evolution_backdrop', 'bgAlpha', contentMode='scaleToFill', alpha=0,
                     userInteractionEnabled=False, autoresizing=FLEX)
    return flex(owned('EvolutionViewController', [0, 0, 480, 222], [backdrop, view([0, 0, 480, 222], [
        label([70, 0, 220, 18], 'INGREDIENTS', 12, 'fadingOut1'),
        recipes,
        slot(1, [80, 24, 64, 64], 'Primary1'),
        slot(2, [170, 24, 64, 64], 'Primary2'),
        *[slot(i + 1, [60 + i * 70, 112, 64, 64], 'Secondary%d' % (i + 1)) for i in range(3)],
        image([250, 70, 48, 26], 'evolution_arrow', 'arrow'),
        result,
        begin_button(),
        image([200, 40, 80, 80], 'evolution_flash', 'flare', alpha=0, userInteractionEnabled=False),
        image([140, 11, 200, 200], 'evolution_flare', 'flare2', alpha=0, userInteractionEnabled=False),
        image([140, 11, 200, 200], 'evolution_flare', 'flare3', alpha=0, userInteractionEnabled=False),
        button([0, 0, 480, 222], '', 'evoAnimationDone', 'buttonOverallBack', background=None, hidden=True),
    ], autoresizing=MARGINS)]))


def details_screen():
    return flex(stacked('FestBikeDetailsViewController', [
        view([10, 8, 200, 206], [
            image([0, 0, 200, 206], 'fest_bike_card', contentMode='scaleToFill'),
            label([10, 6, 180, 18], '', 12, 'labelRariy'),
            *stars(55, 26, 18, prefix='star', name='star_preto_big2'),
            image([20, 48, 160, 100], '', 'imageBike'),
            label([10, 154, 180, 22], '', 15, 'labelBikeName'),
        ], 'viewWithOutline'),
        label([220, 8, 250, 22], '', 17, 'labelLevel', color='#ffe14a'),
        label([220, 32, 250, 18], '', 12, 'labelXPToNextLevel'),
        label([220, 50, 250, 18], '', 12, 'labelMaxLevel'),
        label([220, 72, 250, 18], 'Abilities', 13, 'labelAbility'),
        label([220, 100, 250, 18], 'This bike has no abilities', 11, 'labelNoAbilities', hidden=True),
        *[{'class': 'FestBikeDetailsAbilityView', 'frame': [222 + i * 62, 92, 58, 44], 'outlet': 'ability%d' % (i + 1)}
          for i in range(4)],
        button([220, 150, 80, 40], 'CATALOG', 'pressedCatalog:', 'buttonCatalog', size=12),
        {'class': 'ActivityIndicatorView', 'frame': [250, 160, 20, 20], 'outlet': 'activityCatalog'},
        button([305, 150, 80, 40], 'EVOLUTION', 'pressedEvolution:', 'buttonEvolution', size=12),
        {'class': 'ActivityIndicatorView', 'frame': [335, 160, 20, 20], 'outlet': 'activityEvolution'},
        button([390, 150, 80, 40], 'POWER UP', 'pressedPowerUp:', 'buttonPowerUp', size=12),
    ]))


def catalog_screen():
    rows = []
    for i in range(5):
        y = 40 + i * 30
        rows += [button([60, y, 200, 26], '%d STAR BIKES' % (i + 1), 'pressedCategoryButton:', size=12,
                        background='catalog_button', tag=i),
                 label([280, y + 3, 50, 20], '0', 14, 'labelOwnedCount%d' % (i + 1), color='#ffe14a'),
                 label([330, y + 3, 20, 20], '/', 14),
                 label([350, y + 3, 50, 20], '0', 14, 'labelTotalCount%d' % (i + 1))]
    return flex(stacked('CatalogViewController', [
        button([60, 6, 200, 28], 'ALL BIKES', 'pressedAllBikes:', size=13, background='catalog_button'),
        label([280, 10, 50, 20], '00', 15, 'labelOwnedCountAll', color='#ffe14a'),
        label([330, 10, 20, 20], '/', 15),
        label([350, 10, 50, 20], '00', 15, 'labelTotalCountAll'),
        *rows,
    ]))


def card_list_screen():
    # The list's cells are garage cards: the grid is sized for them, as the item picker's is.
    doc = owned('CatalogCardCollectionViewController', [0, 0, 480, 222], [
        {'class': 'CollectionView', 'frame': [0, 0, 480, 222], 'outlet': 'collectionView', 'autoresizing': FLEX,
         'backgroundColor': '#00000000', 'itemSize': [100, 110], 'lineSpacing': 8, 'interitemSpacing': 12,
         'sectionInset': [8, 12, 8, 12]},
    ])
    doc[1]['view']['subviews'][0].update(itemSize=[180, 198], lineSpacing=14, interitemSpacing=22,
                                         sectionInset=[14, 22, 14, 22])
    return flex(doc)


def evo_card():
    return owned('BikeEvoCard', [0, 0, 80, 100], [
        image([0, 0, 80, 100], 'evo_card', contentMode='scaleToFill'),
        image([6, 8, 68, 50], '', 'imageBike'),
        *[image([4 + i * 18, 66, 16, 16], '', 'imageAbility%d' % (i + 1)) for i in range(4)],
        {'class': 'Button', 'frame': [0, 0, 80, 100], 'actions': {'touchUpInside': 'pressedBike:'}},
    ])


def tree_screen():
    return flex(stacked('BikeEvolutionsViewController', [
        view([20, 70, 64, 80], [], 'viewFrom1'),
        view([92, 70, 64, 80], [], 'viewFrom2'),
        image([160, 96, 36, 28], 'evo_arrow_right', 'arrowFrom'),
        view([200, 20, 130, 182], [], 'viewCentral'),
        *[image([336, 16 + i * 68, 36, 28], 'evo_arrow_right', 'arrowTo%d' % (i + 1)) for i in range(3)],
        *[view([376, 4 + i * 72, 50, 64], [], 'viewTo%d' % (i + 1)) for i in range(3)],
    ]))


def main():
    write('FestEvolutionBikeButtonViewController', *bike_button())
    write('FestMissingBikeViewController', *single_bike('FestMissingBikeViewController',
                                                        'YOU DON\'T HAVE THIS BIKE. WIN IT IN TOURNAMENTS!'))
    write('FestBikeNotInLvMaxViewController', *single_bike('FestBikeNotInLvMaxViewController',
                                                           'THIS BIKE MUST BE AT ITS MAX LEVEL TO EVOLVE'))
    write('FestBikeInUseViewController', *bike_in_use())
    write('FestVariedBikeIssuesViewController', *varied_issues())
    write('FestBikeInTournamentViewController', *in_tournament())
    write('EvolutionViewController', *evolution_screen())
    write('FestBikeDetailsViewController', *details_screen())
    write('CatalogViewController', *catalog_screen())
    write('CatalogCardCollectionViewController', *card_list_screen())
    write('BikeEvoCard', *evo_card())
    write('BikeEvolutionsViewController', *tree_screen())


if __name__ == '__main__':
    main()
