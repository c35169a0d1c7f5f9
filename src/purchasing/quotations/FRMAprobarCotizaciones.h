#pragma once

#include "AprobacionPlanillas.h"
#include "ComparacionPlanilla.h"
#include "DeclaracionControles.h"
#include "DosPaneles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

class GrillaComparacion;

// "Planilla de Compras": the purchase sheets of the user's departments by date and approval
// state, with the lines of the current supplier, and the comparison panel where one sheet is
// viewed, suggested, approved or disapproved at each of its three levels. The actions arrive
// as the menu's codes at Procesar; each runs as one transaction that checks the sheet again.
class FRMAprobarCotizaciones final : public VentanaDosPaneles
{
    Q_OBJECT

public:
    explicit FRMAprobarCotizaciones(QWidget *padre = nullptr);
    ~FRMAprobarCotizaciones() override;

    // The reason asked for a suggestion or approval (the legend dialog); tests answer it.
    AprobacionPlanillas::PidoMotivo PidoMotivo;

    void Consulto();
    void Procesar(const QString &codigo);
    void Acepto();
    void Cancelo();
    ComparacionPlanilla &Comparacion() { return m_comparacion; }
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString valor(const char *campo) const;
    void muestroLineas();
    void menuPlanillas();

    QString m_modo;
    ComparacionPlanilla m_comparacion;
    GrillaComparacion *TBLElementos = nullptr;
};
