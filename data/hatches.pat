;; VOLTRACE hatch patterns, drawing units of one millimetre.
;; "*NAME, description" then one line per family of parallel lines:
;; angle, x-origin, y-origin, delta-x, delta-y [, dash, gap, ...]
*ANSI31, Hachures à 45° (fer, brique, maçonnerie)
45, 0,0, 0,3.175
*ANSI32, Hachures doubles à 45° (acier)
45, 0,0, 0,9.525
45, 4.49013,0, 0,9.525
*ANSI33, Hachures à 45° mixtes (bronze, laiton)
45, 0,0, 0,6.35
45, 4.49013,0, 6.35,6.35, 3.175,-1.5875
*ANSI37, Quadrillage à 45° (plomb, zinc)
45, 0,0, 0,3.175
135, 0,0, 0,3.175
*LINE, Lignes horizontales
0, 0,0, 0,3.175
*VLINE, Lignes verticales
90, 0,0, 0,3.175
*NET, Quadrillage
0, 0,0, 0,3.175
90, 0,0, 0,3.175
*DASH, Tirets horizontaux
0, 0,0, 3.175,3.175, 3.175,-3.175
*DOTS, Semis de points
0, 0,0, 0.79375,1.5875, 0,-1.5875
*GRAVEL, Gravier
0, 0,0, 1.5875,1.5875, 0.79375,-2.38125
60, 0.79375,0, 1.5875,1.5875, 0.79375,-2.38125
*EARTH, Terre
0, 0,0, 6.35,6.35, 6.35,-6.35
0, 0,2.38125, 6.35,6.35, 6.35,-6.35
0, 0,4.7625, 6.35,6.35, 6.35,-6.35
90, 0.79375,5.55625, 6.35,6.35, 6.35,-6.35
90, 3.175,5.55625, 6.35,6.35, 6.35,-6.35
90, 5.55625,5.55625, 6.35,6.35, 6.35,-6.35
