#pragma once

#include "ConsultaEnLista.h"

// "Consulta de Despachos": the dispatches and lots of an article to choose one from. The request
// in the shared lookup text is the article in 20, the exit deposit in 2 (blank for an entry) and
// the sense; the answer is the article in 20, the dispatch in 12 and the lot in 12, or empty.
class FRMConsDespachos final : public ConsultaEnLista
{
    Q_OBJECT
public:
    explicit FRMConsDespachos(QWidget *padre = nullptr);
};
