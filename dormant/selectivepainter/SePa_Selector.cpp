#include "dormant/selectivepainter/SePa_Selector.h"

CSePa_Selector::CSePa_Selector(CSelectivePainter *window, QWidget *parent) : QWidget(parent), m_pWindow(window) {}
