VERSION 5.00
Begin VB.Form F
 Begin VSFlex7LCtl.VSFlexGrid G
  ExtraData[] = 0
  FontSize[0] = 9
  C[0]_1 = 16777215
  Array[0]_3 = 2
  GraphData[] = "x"
 End
End
