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


def main():
    write('FestEvolutionBikeButtonViewController', *bike_button())
    write('FestMissingBikeViewController', *single_bike('FestMissingBikeViewController',
                                                        'YOU DON\'T HAVE THIS BIKE. WIN IT IN TOURNAMENTS!'))
    write('FestBikeNotInLvMaxViewController', *single_bike('FestBikeNotInLvMaxViewController',
                                                           'THIS BIKE MUST BE AT ITS MAX LEVEL TO EVOLVE'))
    write('FestBikeInUseViewController', *bike_in_use())
    write('FestVariedBikeIssuesViewController', *varied_issues())
    write('FestBikeInTournamentViewController', *in_tournament())


if __name__ == '__main__':
    main()
