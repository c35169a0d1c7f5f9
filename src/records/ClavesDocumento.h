#pragma once

#include "RegistroBase.h"

#include <QDate>

#include <initializer_list>
#include <vector>

// The keys that a document's header row and its lines both lead with, one base for each
// document, so that the header and the lines read and set them alike.

// A goods voucher (ITCABEZA, ITITEMS): its issue date, movement code, number and letter.
class ClaveComprobanteStock : public RegistroBase
{
public:
    QDate FECEMISION() const { return fechaDe(0); }
    void setFECEMISION(const QDate &v) { asigno(0, v); }
    QString CODMOV() const { return textoDe(1); }
    void setCODMOV(const QString &v) { asigno(1, v); }
    QString NROCOMP() const { return textoDe(2); }
    void setNROCOMP(const QString &v) { asigno(2, v); }
    QString LETRA() const { return textoDe(3); }
    void setLETRA(const QString &v) { asigno(3, v); }

protected:
    using RegistroBase::RegistroBase;
};

// An order document (PDCABEZA, PDITEMS): its kind, the customer and the number.
class ClavePedido : public RegistroBase
{
public:
    QString TIPO() const { return textoDe(0); }
    void setTIPO(const QString &v) { asigno(0, v); }
    QString CLIENTE() const { return textoDe(1); }
    void setCLIENTE(const QString &v) { asigno(1, v); }
    QString NROPED() const { return textoDe(2); }
    void setNROPED(const QString &v) { asigno(2, v); }

protected:
    using RegistroBase::RegistroBase;
};

// A fund movement (MOVFDOSC, MOVFDOSI): its date, code, branch and number.
class ClaveMovimientoFondos : public RegistroBase
{
public:
    QDate Fecha() const { return fechaDe(0); }
    void setFecha(const QDate &v) { asigno(0, v); }
    QString CODIGO() const { return textoDe(1); }
    void setCODIGO(const QString &v) { asigno(1, v); }
    QString CASA() const { return textoDe(2); }
    void setCASA(const QString &v) { asigno(2, v); }
    QString NUMERO() const { return textoDe(3); }
    void setNUMERO(const QString &v) { asigno(3, v); }

    // The four columns above, of the key, that both tables' descriptions lead with, then `resto`.
    static std::vector<Columna> Columnas(std::initializer_list<Columna> resto)
    {
        std::vector<Columna> c{
            {.nombre = QStringLiteral("FECHA"), .tipo = Tipo::Fecha, .clave = true},
            {.nombre = QStringLiteral("CODIGO"), .clave = true},
            {.nombre = QStringLiteral("CASA"), .clave = true},
            {.nombre = QStringLiteral("NUMERO"), .clave = true}};
        c.insert(c.end(), resto);
        return c;
    }

protected:
    using RegistroBase::RegistroBase;
};

// A requisition item (REQITEMS) and its supplier lines (REQPROV): the department, the
// requisition's number and the item.
class ClaveItemRequerimiento : public RegistroBase
{
public:
    QString Departamento() const { return textoDe(0); }
    void setDepartamento(const QString &v) { asigno(0, v); }
    QString NUMERO() const { return textoDe(1); }
    void setNUMERO(const QString &v) { asigno(1, v); }
    QString ITEM() const { return textoDe(2); }
    void setITEM(const QString &v) { asigno(2, v); }

protected:
    using RegistroBase::RegistroBase;
};
