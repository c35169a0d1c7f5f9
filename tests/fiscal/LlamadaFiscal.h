#pragma once

#include "ProcesoFiscal.h"
#include "RegistroListado.h"

#include <QList>
#include <QStringList>

// The four arrays of a call and the printer's record, as an invoice window holds them.
struct LlamadaFiscal
{
    QList<double> totales = QList<double>(71);
    QList<double> valores = QList<double>(31);
    QStringList textos = QStringList(71);
    QStringList datos = QStringList(11);
    RegistroListado r;

    LlamadaFiscal(const QString &marca, const QString &modelo)
    {
        r.Marca = marca;
        r.Modelo = modelo;
        r.Puerto = QStringLiteral("COM2");
        r.PuertoCOM = 2;
        r.ManejadorFiscal = -1;
        r.PuntoVenta = QStringLiteral("0001");
    }
    // A voucher of the kind and letter for a final consumer.
    void comprobante(const QString &tipo, const QString &letra)
    {
        datos[1] = letra;
        datos[2] = QStringLiteral("05");
        datos[4] = tipo;
        textos[28] = letra;
    }
    bool operator()(const QString &operacion)
    {
        bool resultado = false;
        return FISCAL::ProcesoImpresoraFiscal(operacion, totales, valores, textos, datos, resultado,
                                              r);
    }
};
