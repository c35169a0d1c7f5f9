#pragma once

#include "RutinasGrilla.h"

#include <QDialog>

class BrowseGrid;

// "Consulta de Despachos": the dispatches and lots of an article to choose one from. The request
// in the shared lookup text is the article in 20, the exit deposit in 2 (blank for an entry) and
// the sense; the answer is the article in 20, the dispatch in 12 and the lot in 12, or empty.
class FRMConsDespachos final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsDespachos(QWidget *padre = nullptr);
    ~FRMConsDespachos() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    // The current row chosen.
    void Acepto();

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString m_articulo;
    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
};
