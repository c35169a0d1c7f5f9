#pragma once

#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ListadoDePrueba.h"
#include "RegistroListado.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// What the stock listings' tests share: a company named for the pages' heading, its articles
// coded in six characters, its general data put back after the test, and a listing printed into
// a text file and read back.
class PruebaDeListado : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Molino del Plata");
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    // The listing that `imprimo` prints of `p` into a text file, `cancelo` asked before each
    // row, read back; nothing when it kept none. `m_impreso` is what `imprimo` answered.
    template <typename Pedido>
    std::optional<QByteArray> listo(
        bool (*imprimo)(RegistroListado &, const Pedido &, const std::function<bool()> &),
        const Pedido &p, const std::function<bool()> &cancelo = [] { return false; })
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("listado.txt")),
            [&](RegistroListado &r) { return imprimo(r, p, cancelo); }, m_impreso);
    }
    // The lines of a listing read back, without their carriage returns; empty for none.
    static QString lineas(const std::optional<QByteArray> &texto)
    {
        return QString::fromLatin1(texto.value_or(QByteArray())).remove(QLatin1Char('\r'));
    }

    std::optional<struct DatosGenerales> m_datos;
    bool m_impreso = false;
};
