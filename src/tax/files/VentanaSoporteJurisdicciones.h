#pragma once

#include "SoporteSIRCAR.h"
#include "VentanaCorrida.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace Campos {
class Tabla;
} // namespace Campos

// What the gross-income files by jurisdiction share: a date range, the kind of file (which says
// whether the jurisdictions are provinces or the withholding jurisdictions, and whether a branch
// applies), a jurisdiction or all, a branch or all, and a folder kept for the next run.
class VentanaSoporteJurisdicciones : public VentanaCorrida
{
    Q_OBJECT
public:
    using Escritor = std::function<SoporteSIRCAR::Resultado(const SoporteSIRCAR::Pedido &)>;

    ~VentanaSoporteJurisdicciones() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    void setEscritor(Escritor escritor) { m_escritor = std::move(escritor); }

    // The jurisdictions and the branch frame of the kind chosen.
    void CambioTipo();
    void Acepto();

protected:
    struct Tipo
    {
        QString item;     // the list's text
        QString codigo;   // the request's kind
        bool retenciones; // the withholding jurisdictions, else the provinces
        bool porSucursal; // a branch applies
    };

    VentanaSoporteJurisdicciones(QWidget *padre, const QString &nombre, const QString &titulo,
                                 const QString &marcoTipo, const QString &parametro,
                                 std::vector<Tipo> tipos, Escritor escritor);

private:
    const Tipo &tipoElegido() const;

    std::vector<Tipo> m_tipos;
    QString m_parametro; // the row of TABLAS that keeps the folder
    std::unique_ptr<Campos::Tabla> m_campos;
    Escritor m_escritor;
};

// "S.I.R.C.A.R.": the perceptions charged, the withholdings made and the perceptions suffered.
class FRMSIRCAR final : public VentanaSoporteJurisdicciones
{
    Q_OBJECT
public:
    explicit FRMSIRCAR(QWidget *padre = nullptr);
};

// "Si.Fe.Re.": the perceptions and the withholdings suffered.
class FRMSIFERE final : public VentanaSoporteJurisdicciones
{
    Q_OBJECT
public:
    explicit FRMSIFERE(QWidget *padre = nullptr);
};
