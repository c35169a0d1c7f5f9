#pragma once

#include "ConsultaEnLista.h"
#include "RutinasGrilla.h"

// "Consulta de Despachos": the dispatches and lots of an article to choose one from, with the
// stock per deposit and size of the current one below. The request in the shared lookup text
// is ConsultaDespachos'; the answer is the article in 20, the dispatch in 12 and the lot in 12,
// or empty. Its place and size are kept per user.
class FRMConsDespachos final : public ConsultaEnLista
{
    Q_OBJECT
public:
    explicit FRMConsDespachos(QWidget *padre = nullptr);
    ~FRMConsDespachos() override;

    BrowseGrid *TablaStock() const { return m_stock; }

protected:
    void done(int resultado) override;

private:
    void muestroStock(int fila);

    QString m_articulo;
    EstadoGrilla m_estadoStock;
    BrowseGrid *m_stock;
};
