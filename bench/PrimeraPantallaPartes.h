#pragma once

#include "BrowseGrid.h"
#include "DialogosDePrueba.h"
#include "EmpresaPorMotor.h"
#include "Registro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <memory>

#include <benchmark/benchmark.h>

// A window painted and its events run, as the user would see it.
inline void Muestro(QWidget &ventana)
{
    ventana.repaint();
    QApplication::processEvents();
}

// The first screen of a party master's browse (`Ventana`, FRMClientes or FRMProveedores) with
// the balances on or off, its registry section `seccion`; the first party's local balance is
// checked when they are shown (its four local rows: 1.25 + 2.25 + 3.25 + 4.25). `partes` names
// them in the refusal ("los clientes").
template <class Ventana, class Empresa>
void PrimeraPantalla(benchmark::State &state, std::unique_ptr<Empresa> &empresa,
                     const QString &seccion, bool conSaldos, const char *partes)
{
    if (!EmpresaDelCaso(state, empresa))
        return;
    DialogosDePrueba dialogos;
    Registry::GraboRegistro(seccion, QStringLiteral("Ver Saldo"),
                            conSaldos ? QStringLiteral("S") : QStringLiteral("N"));
    int filas = 0;
    for (auto _ : state) {
        Ventana ventana;
        ventana.resize(980, 600);
        ventana.show();
        Muestro(ventana);
        QElapsedTimer reloj;
        reloj.start();
        ventana.Continuo();
        Muestro(ventana);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        BrowseGrid *grilla = ventana.Tabla();
        filas = grilla->CantidadFilas();
        const int saldo = grilla->ColumnaDe(QStringLiteral("SALDOML"));
        const bool bien =
            filas > 0 && ventana.VerSaldo() == conSaldos &&
            grilla->Texto(0, 0).trimmed() == QLatin1String("0000001") &&
            (!conSaldos || (saldo >= 0 && grilla->Texto(0, saldo).toDouble() == 11.0)) &&
            dialogos.mostrados().isEmpty();
        if (!bien) {
            QString motivo = QStringLiteral("el browse no mostró ") + QLatin1String(partes) +
                             QStringLiteral(" como se esperaba");
            if (!dialogos.mostrados().isEmpty())
                motivo += QStringLiteral(": ") + dialogos.mostrados().first().texto;
            state.SkipWithError(motivo.toUtf8().constData());
            return;
        }
    }
    state.counters["filas"] = filas;
}
