#pragma once

#include "ClsArticulo.h"
#include "CorridaComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QList>
#include <QString>
#include <QStringList>

// A purchasing document on the one print run (the requisition, the request for quotation): its
// items on a fixed area of each sheet, the copy closed by blank lines, the foot with the
// header's fields and the packages and units of the items printed (numbers 1 and 2 of each,
// once per item), and the line that carries a full sheet saying "Transporte" in text slots 2 and
// 39. A document gives its copy rows, its header's fields and its items.
class DocumentoBultosUnidades : public CorridaComprobante::Documento
{
public:
    CorridaComprobante::Paginacion Hojas() const final
    {
        return CorridaComprobante::Paginacion::AreaFija;
    }
    CorridaComprobante::Cierre CierreCopia() const final
    {
        return CorridaComprobante::Cierre::EnBlanco;
    }
    void EmpiezoCopia(const CorridaComprobante::FilaCopia &fila) final
    {
        m_fila = &fila;
        m_bultos = m_unidades = 0;
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &textos,
                        QList<double> &numeros) final
    {
        Cabecera(textos, numeros);
    }
    void AcumuloItem(int, const QList<double> &numeros) final
    {
        m_bultos += numeros[1];
        m_unidades += numeros[2];
    }
    void CamposTransporte(QStringList &textos, QList<double> &numeros) final
    {
        Lugar(textos, numeros);
        textos[2] = textos[39] = QStringLiteral("Transporte");
    }
    void CamposPie(QStringList &textos, QList<double> &numeros) final
    {
        Cabecera(textos, numeros);
        numeros[1] = m_bultos;
        numeros[2] = m_unidades;
    }

protected:
    // `campos`: the slots the document's sections may name.
    explicit DocumentoBultosUnidades(qsizetype campos) : m_campos(campos) {}

    // The header's fields, which the foot repeats; room made for the slots first.
    virtual void Cabecera(QStringList &textos, QList<double> &numeros) const = 0;
    // Room for every slot the sections may name.
    void Lugar(QStringList &textos, QList<double> &numeros) const
    {
        CorridaComprobante::LugarParaCampos(textos, numeros, m_campos);
    }
    // The copy row being printed.
    const CorridaComprobante::FilaCopia &Fila() const { return *m_fila; }
    // What an item prints of its article: the brand's and the origin's names in text slots 4
    // and 5, the first four auxiliary fields in slots 6 to 9.
    static void CamposArticulo(const ClsArticulo &articulo, QStringList &textos)
    {
        QString nombre, funcion;
        RutinasSarvel::LeoMarca(articulo.MARCA(), nombre, false, funcion);
        textos[4] = nombre.trimmed();
        nombre.clear();
        RutinasSarvel::LeoOrigen(articulo.ORIGEN(), nombre, false, funcion);
        textos[5] = nombre.trimmed();
        QStringList auxiliares;
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), articulo, auxiliares);
        for (int i = 0; i < 4 && i < auxiliares.size(); ++i)
            textos[6 + i] = auxiliares.at(i);
    }

private:
    const qsizetype m_campos;
    const CorridaComprobante::FilaCopia *m_fila = nullptr;
    double m_bultos = 0, m_unidades = 0;
};
