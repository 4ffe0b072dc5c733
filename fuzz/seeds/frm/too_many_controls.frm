VERSION 5.00
Begin VB.Form F
Begin VB.Label L0
End
Begin VB.Label L1
End
Begin VB.Label L2
End
Begin VB.Label L3
End
Begin VB.Label L4
End
Begin VB.Label L5
End
Begin VB.Label L6
End
Begin VB.Label L7
End
Begin VB.Label L8
End
Begin VB.Label L9
End
Begin VB.Label L10
End
Begin VB.Label L11
End
Begin VB.Label L12
End
Begin VB.Label L13
End
Begin VB.Label L14
End
Begin VB.Label L15
End
Begin VB.Label L16
End
Begin VB.Label L17
End
Begin VB.Label L18
End
Begin VB.Label L19
End
Begin VB.Label L20
End
Begin VB.Label L21
End
Begin VB.Label L22
End
Begin VB.Label L23
End
Begin VB.Label L24
End
Begin VB.Label L25
End
Begin VB.Label L26
End
Begin VB.Label L27
End
Begin VB.Label L28
End
Begin VB.Label L29
End
Begin VB.Label L30
End
Begin VB.Label L31
End
Begin VB.Label L32
End
Begin VB.Label L33
End
Begin VB.Label L34
End
Begin VB.Label L35
End
Begin VB.Label L36
End
Begin VB.Label L37
End
Begin VB.Label L38
End
Begin VB.Label L39
End
Begin VB.Label L40
End
Begin VB.Label L41
End
Begin VB.Label L42
End
Begin VB.Label L43
End
Begin VB.Label L44
End
Begin VB.Label L45
End
Begin VB.Label L46
End
Begin VB.Label L47
End
Begin VB.Label L48
End
Begin VB.Label L49
End
Begin VB.Label L50
End
Begin VB.Label L51
End
Begin VB.Label L52
End
Begin VB.Label L53
End
Begin VB.Label L54
End
Begin VB.Label L55
End
Begin VB.Label L56
End
Begin VB.Label L57
End
Begin VB.Label L58
End
Begin VB.Label L59
End
Begin VB.Label L60
End
Begin VB.Label L61
End
Begin VB.Label L62
End
Begin VB.Label L63
End
Begin VB.Label L64
End
Begin VB.Label L65
End
Begin VB.Label L66
End
Begin VB.Label L67
End
Begin VB.Label L68
End
Begin VB.Label L69
End
Begin VB.Label L70
End
Begin VB.Label L71
End
Begin VB.Label L72
End
Begin VB.Label L73
End
Begin VB.Label L74
End
Begin VB.Label L75
End
Begin VB.Label L76
End
Begin VB.Label L77
End
Begin VB.Label L78
End
Begin VB.Label L79
End
Begin VB.Label L80
End
Begin VB.Label L81
End
Begin VB.Label L82
End
Begin VB.Label L83
End
Begin VB.Label L84
End
Begin VB.Label L85
End
Begin VB.Label L86
End
Begin VB.Label L87
End
Begin VB.Label L88
End
Begin VB.Label L89
End
Begin VB.Label L90
End
Begin VB.Label L91
End
Begin VB.Label L92
End
Begin VB.Label L93
End
Begin VB.Label L94
End
Begin VB.Label L95
End
Begin VB.Label L96
End
Begin VB.Label L97
End
Begin VB.Label L98
End
Begin VB.Label L99
End
Begin VB.Label L100
End
Begin VB.Label L101
End
Begin VB.Label L102
End
Begin VB.Label L103
End
Begin VB.Label L104
End
Begin VB.Label L105
End
Begin VB.Label L106
End
Begin VB.Label L107
End
Begin VB.Label L108
End
Begin VB.Label L109
End
Begin VB.Label L110
End
Begin VB.Label L111
End
Begin VB.Label L112
End
Begin VB.Label L113
End
Begin VB.Label L114
End
Begin VB.Label L115
End
Begin VB.Label L116
End
Begin VB.Label L117
End
Begin VB.Label L118
End
Begin VB.Label L119
End
Begin VB.Label L120
End
Begin VB.Label L121
End
Begin VB.Label L122
End
Begin VB.Label L123
End
Begin VB.Label L124
End
Begin VB.Label L125
End
Begin VB.Label L126
End
Begin VB.Label L127
End
Begin VB.Label L128
End
Begin VB.Label L129
End
Begin VB.Label L130
End
Begin VB.Label L131
End
Begin VB.Label L132
End
Begin VB.Label L133
End
Begin VB.Label L134
End
Begin VB.Label L135
End
Begin VB.Label L136
End
Begin VB.Label L137
End
Begin VB.Label L138
End
Begin VB.Label L139
End
Begin VB.Label L140
End
Begin VB.Label L141
End
Begin VB.Label L142
End
Begin VB.Label L143
End
Begin VB.Label L144
End
Begin VB.Label L145
End
Begin VB.Label L146
End
Begin VB.Label L147
End
Begin VB.Label L148
End
Begin VB.Label L149
End
Begin VB.Label L150
End
Begin VB.Label L151
End
Begin VB.Label L152
End
Begin VB.Label L153
End
Begin VB.Label L154
End
Begin VB.Label L155
End
Begin VB.Label L156
End
Begin VB.Label L157
End
Begin VB.Label L158
End
Begin VB.Label L159
End
Begin VB.Label L160
End
Begin VB.Label L161
End
Begin VB.Label L162
End
Begin VB.Label L163
End
Begin VB.Label L164
End
Begin VB.Label L165
End
Begin VB.Label L166
End
Begin VB.Label L167
End
Begin VB.Label L168
End
Begin VB.Label L169
End
Begin VB.Label L170
End
Begin VB.Label L171
End
Begin VB.Label L172
End
Begin VB.Label L173
End
Begin VB.Label L174
End
Begin VB.Label L175
End
Begin VB.Label L176
End
Begin VB.Label L177
End
Begin VB.Label L178
End
Begin VB.Label L179
End
Begin VB.Label L180
End
Begin VB.Label L181
End
Begin VB.Label L182
End
Begin VB.Label L183
End
Begin VB.Label L184
End
Begin VB.Label L185
End
Begin VB.Label L186
End
Begin VB.Label L187
End
Begin VB.Label L188
End
Begin VB.Label L189
End
Begin VB.Label L190
End
Begin VB.Label L191
End
Begin VB.Label L192
End
Begin VB.Label L193
End
Begin VB.Label L194
End
Begin VB.Label L195
End
Begin VB.Label L196
End
Begin VB.Label L197
End
Begin VB.Label L198
End
Begin VB.Label L199
End
Begin VB.Label L200
End
Begin VB.Label L201
End
Begin VB.Label L202
End
Begin VB.Label L203
End
Begin VB.Label L204
End
Begin VB.Label L205
End
Begin VB.Label L206
End
Begin VB.Label L207
End
Begin VB.Label L208
End
Begin VB.Label L209
End
Begin VB.Label L210
End
Begin VB.Label L211
End
Begin VB.Label L212
End
Begin VB.Label L213
End
Begin VB.Label L214
End
Begin VB.Label L215
End
Begin VB.Label L216
End
Begin VB.Label L217
End
Begin VB.Label L218
End
Begin VB.Label L219
End
Begin VB.Label L220
End
Begin VB.Label L221
End
Begin VB.Label L222
End
Begin VB.Label L223
End
Begin VB.Label L224
End
Begin VB.Label L225
End
Begin VB.Label L226
End
Begin VB.Label L227
End
Begin VB.Label L228
End
Begin VB.Label L229
End
Begin VB.Label L230
End
Begin VB.Label L231
End
Begin VB.Label L232
End
Begin VB.Label L233
End
Begin VB.Label L234
End
Begin VB.Label L235
End
Begin VB.Label L236
End
Begin VB.Label L237
End
Begin VB.Label L238
End
Begin VB.Label L239
End
Begin VB.Label L240
End
Begin VB.Label L241
End
Begin VB.Label L242
End
Begin VB.Label L243
End
Begin VB.Label L244
End
Begin VB.Label L245
End
Begin VB.Label L246
End
Begin VB.Label L247
End
Begin VB.Label L248
End
Begin VB.Label L249
End
Begin VB.Label L250
End
Begin VB.Label L251
End
Begin VB.Label L252
End
Begin VB.Label L253
End
Begin VB.Label L254
End
Begin VB.Label L255
End
Begin VB.Label L256
End
Begin VB.Label L257
End
Begin VB.Label L258
End
Begin VB.Label L259
End
Begin VB.Label L260
End
Begin VB.Label L261
End
Begin VB.Label L262
End
Begin VB.Label L263
End
Begin VB.Label L264
End
Begin VB.Label L265
End
Begin VB.Label L266
End
Begin VB.Label L267
End
Begin VB.Label L268
End
Begin VB.Label L269
End
Begin VB.Label L270
End
Begin VB.Label L271
End
Begin VB.Label L272
End
Begin VB.Label L273
End
Begin VB.Label L274
End
Begin VB.Label L275
End
Begin VB.Label L276
End
Begin VB.Label L277
End
Begin VB.Label L278
End
Begin VB.Label L279
End
Begin VB.Label L280
End
Begin VB.Label L281
End
Begin VB.Label L282
End
Begin VB.Label L283
End
Begin VB.Label L284
End
Begin VB.Label L285
End
Begin VB.Label L286
End
Begin VB.Label L287
End
Begin VB.Label L288
End
Begin VB.Label L289
End
Begin VB.Label L290
End
Begin VB.Label L291
End
Begin VB.Label L292
End
Begin VB.Label L293
End
Begin VB.Label L294
End
Begin VB.Label L295
End
Begin VB.Label L296
End
Begin VB.Label L297
End
Begin VB.Label L298
End
Begin VB.Label L299
End
Begin VB.Label L300
End
Begin VB.Label L301
End
Begin VB.Label L302
End
Begin VB.Label L303
End
Begin VB.Label L304
End
Begin VB.Label L305
End
Begin VB.Label L306
End
Begin VB.Label L307
End
Begin VB.Label L308
End
Begin VB.Label L309
End
Begin VB.Label L310
End
Begin VB.Label L311
End
Begin VB.Label L312
End
Begin VB.Label L313
End
Begin VB.Label L314
End
Begin VB.Label L315
End
Begin VB.Label L316
End
Begin VB.Label L317
End
Begin VB.Label L318
End
Begin VB.Label L319
End
Begin VB.Label L320
End
Begin VB.Label L321
End
Begin VB.Label L322
End
Begin VB.Label L323
End
Begin VB.Label L324
End
Begin VB.Label L325
End
Begin VB.Label L326
End
Begin VB.Label L327
End
Begin VB.Label L328
End
Begin VB.Label L329
End
Begin VB.Label L330
End
Begin VB.Label L331
End
Begin VB.Label L332
End
Begin VB.Label L333
End
Begin VB.Label L334
End
Begin VB.Label L335
End
Begin VB.Label L336
End
Begin VB.Label L337
End
Begin VB.Label L338
End
Begin VB.Label L339
End
Begin VB.Label L340
End
Begin VB.Label L341
End
Begin VB.Label L342
End
Begin VB.Label L343
End
Begin VB.Label L344
End
Begin VB.Label L345
End
Begin VB.Label L346
End
Begin VB.Label L347
End
Begin VB.Label L348
End
Begin VB.Label L349
End
Begin VB.Label L350
End
Begin VB.Label L351
End
Begin VB.Label L352
End
Begin VB.Label L353
End
Begin VB.Label L354
End
Begin VB.Label L355
End
Begin VB.Label L356
End
Begin VB.Label L357
End
Begin VB.Label L358
End
Begin VB.Label L359
End
Begin VB.Label L360
End
Begin VB.Label L361
End
Begin VB.Label L362
End
Begin VB.Label L363
End
Begin VB.Label L364
End
Begin VB.Label L365
End
Begin VB.Label L366
End
Begin VB.Label L367
End
Begin VB.Label L368
End
Begin VB.Label L369
End
Begin VB.Label L370
End
Begin VB.Label L371
End
Begin VB.Label L372
End
Begin VB.Label L373
End
Begin VB.Label L374
End
Begin VB.Label L375
End
Begin VB.Label L376
End
Begin VB.Label L377
End
Begin VB.Label L378
End
Begin VB.Label L379
End
Begin VB.Label L380
End
Begin VB.Label L381
End
Begin VB.Label L382
End
Begin VB.Label L383
End
Begin VB.Label L384
End
Begin VB.Label L385
End
Begin VB.Label L386
End
Begin VB.Label L387
End
Begin VB.Label L388
End
Begin VB.Label L389
End
Begin VB.Label L390
End
Begin VB.Label L391
End
Begin VB.Label L392
End
Begin VB.Label L393
End
Begin VB.Label L394
End
Begin VB.Label L395
End
Begin VB.Label L396
End
Begin VB.Label L397
End
Begin VB.Label L398
End
Begin VB.Label L399
End
Begin VB.Label L400
End
Begin VB.Label L401
End
Begin VB.Label L402
End
Begin VB.Label L403
End
Begin VB.Label L404
End
Begin VB.Label L405
End
Begin VB.Label L406
End
Begin VB.Label L407
End
Begin VB.Label L408
End
Begin VB.Label L409
End
Begin VB.Label L410
End
Begin VB.Label L411
End
Begin VB.Label L412
End
Begin VB.Label L413
End
Begin VB.Label L414
End
Begin VB.Label L415
End
Begin VB.Label L416
End
Begin VB.Label L417
End
Begin VB.Label L418
End
Begin VB.Label L419
End
Begin VB.Label L420
End
Begin VB.Label L421
End
Begin VB.Label L422
End
Begin VB.Label L423
End
Begin VB.Label L424
End
Begin VB.Label L425
End
Begin VB.Label L426
End
Begin VB.Label L427
End
Begin VB.Label L428
End
Begin VB.Label L429
End
Begin VB.Label L430
End
Begin VB.Label L431
End
Begin VB.Label L432
End
Begin VB.Label L433
End
Begin VB.Label L434
End
Begin VB.Label L435
End
Begin VB.Label L436
End
Begin VB.Label L437
End
Begin VB.Label L438
End
Begin VB.Label L439
End
Begin VB.Label L440
End
Begin VB.Label L441
End
Begin VB.Label L442
End
Begin VB.Label L443
End
Begin VB.Label L444
End
Begin VB.Label L445
End
Begin VB.Label L446
End
Begin VB.Label L447
End
Begin VB.Label L448
End
Begin VB.Label L449
End
Begin VB.Label L450
End
Begin VB.Label L451
End
Begin VB.Label L452
End
Begin VB.Label L453
End
Begin VB.Label L454
End
Begin VB.Label L455
End
Begin VB.Label L456
End
Begin VB.Label L457
End
Begin VB.Label L458
End
Begin VB.Label L459
End
Begin VB.Label L460
End
Begin VB.Label L461
End
Begin VB.Label L462
End
Begin VB.Label L463
End
Begin VB.Label L464
End
Begin VB.Label L465
End
Begin VB.Label L466
End
Begin VB.Label L467
End
Begin VB.Label L468
End
Begin VB.Label L469
End
Begin VB.Label L470
End
Begin VB.Label L471
End
Begin VB.Label L472
End
Begin VB.Label L473
End
Begin VB.Label L474
End
Begin VB.Label L475
End
Begin VB.Label L476
End
Begin VB.Label L477
End
Begin VB.Label L478
End
Begin VB.Label L479
End
Begin VB.Label L480
End
Begin VB.Label L481
End
Begin VB.Label L482
End
Begin VB.Label L483
End
Begin VB.Label L484
End
Begin VB.Label L485
End
Begin VB.Label L486
End
Begin VB.Label L487
End
Begin VB.Label L488
End
Begin VB.Label L489
End
Begin VB.Label L490
End
Begin VB.Label L491
End
Begin VB.Label L492
End
Begin VB.Label L493
End
Begin VB.Label L494
End
Begin VB.Label L495
End
Begin VB.Label L496
End
Begin VB.Label L497
End
Begin VB.Label L498
End
Begin VB.Label L499
End
Begin VB.Label L500
End
End
