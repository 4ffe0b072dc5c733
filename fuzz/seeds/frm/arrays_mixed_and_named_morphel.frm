VERSION 5.00
Begin VB.Form F
 Begin VB.Label Morphel1
  Index = 0
 End
 Begin VB.Label Morphel1
  Index = 1
 End
 Begin VB.CommandButton P
  Index = 0
 End
 Begin VB.Label P
  Index = 1
 End
End
