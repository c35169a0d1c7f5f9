#pragma once

#include "ClavesDocumento.h"
#include "Esquema.h"

// One item of an order, quotation or delivery note (table PDITEMS), keyed by the document's
// type, customer and number and by its own three-digit number: the article, its price, and the
// units and packages ordered, to invoice, invoiced, to deliver and delivered. The units also go
// per size (fifteen sizes, 0 to 14), which a company keeps only while it works with sizes: with
// the connection's Talle off they are neither read, written nor listed among the changes. The
// columns of one installation are rewritten by every update there and never listed.
class ClsPditems final : public ClavePedido
{
public:
    static constexpr int kTalles = 15;

    ClsPditems();
    static Esquema::Tabla Descripcion();

    QString ITEM() const { return textoDe(3); }
    void setITEM(const QString &v) { asigno(3, v); }
    QString ARTICULO() const { return textoDe(4); }
    void setARTICULO(const QString &v) { asigno(4, v); }
    QString DESCART() const { return textoDe(5); }
    void setDESCART(const QString &v) { asigno(5, v); }
    QString PRESENTA() const { return textoDe(6); }
    void setPRESENTA(const QString &v) { asigno(6, v); }
    QString LISTA() const { return textoDe(7); }
    void setLISTA(const QString &v) { asigno(7, v); }
    float DESCUENTO() const { return valor(8).toFloat(); }
    void setDESCUENTO(float v) { asigno(8, v); }
    double PRECIO() const { return numeroDe(9); }
    void setPRECIO(double v) { asigno(9, v); }
    double CANTPED() const { return numeroDe(10); }
    void setCANTPED(double v) { asigno(10, v); }
    double BULTPED() const { return numeroDe(11); }
    void setBULTPED(double v) { asigno(11, v); }
    double CANTFRE() const { return numeroDe(87); }
    void setCANTFRE(double v) { asigno(87, v); }
    double BULTFRE() const { return numeroDe(88); }
    void setBULTFRE(double v) { asigno(88, v); }
    double CANTFAC() const { return numeroDe(89); }
    void setCANTFAC(double v) { asigno(89, v); }
    double BULTFAC() const { return numeroDe(90); }
    void setBULTFAC(double v) { asigno(90, v); }
    QString DEPSALIDA() const { return textoDe(91); }
    void setDEPSALIDA(const QString &v) { asigno(91, v); }
    QDate FECRECEP() const { return fechaDe(92); }
    void setFECRECEP(const QDate &v) { asigno(92, v); }
    QString DESPACHO() const { return textoDe(93); }
    void setDESPACHO(const QString &v) { asigno(93, v); }
    QString CUMPLIDO() const { return textoDe(94); }
    void setCUMPLIDO(const QString &v) { asigno(94, v); }
    QString PARTIDA() const { return textoDe(95); }
    void setPARTIDA(const QString &v) { asigno(95, v); }
    QString FILLER() const { return textoDe(96); }
    void setFILLER(const QString &v) { asigno(96, v); }
    QString USRANULACION() const { return textoDe(97); }
    void setUSRANULACION(const QString &v) { asigno(97, v); }
    QDate FECANULACION() const { return fechaDe(98); }
    void setFECANULACION(const QDate &v) { asigno(98, v); }
    double CANTREM() const { return numeroDe(99); }
    void setCANTREM(double v) { asigno(99, v); }
    double BULTREM() const { return numeroDe(100); }
    void setBULTREM(double v) { asigno(100, v); }
    double CANTARE() const { return numeroDe(101); }
    void setCANTARE(double v) { asigno(101, v); }
    double BULTARE() const { return numeroDe(102); }
    void setBULTARE(double v) { asigno(102, v); }
    QDateTime FECALTA() const { return valor(103).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(103, v); }
    QString USUARIO() const { return textoDe(104); }
    void setUSUARIO(const QString &v) { asigno(104, v); }
    QString NPI() const { return textoDe(112); }
    void setNPI(const QString &v) { asigno(112, v); }

    // The units of size 0 to 14: ordered, to invoice, invoiced, to deliver and delivered.
    double CANTPEDT(int talle) const { return deTalle(kPedidas, talle); }
    void setCANTPEDT(int talle, double v) { aTalle(kPedidas, talle, v); }
    double CANTFRET(int talle) const { return deTalle(kAFacturar, talle); }
    void setCANTFRET(int talle, double v) { aTalle(kAFacturar, talle, v); }
    double CANTFACT(int talle) const { return deTalle(kFacturadas, talle); }
    void setCANTFACT(int talle, double v) { aTalle(kFacturadas, talle, v); }
    double CANTARET(int talle) const { return deTalle(kARemitir, talle); }
    void setCANTARET(int talle, double v) { aTalle(kARemitir, talle, v); }
    double CANTREMT(int talle) const { return deTalle(kRemitidas, talle); }
    void setCANTREMT(int talle, double v) { aTalle(kRemitidas, talle, v); }

    bool Leer(const QString &IDTipo = {}, const QString &IDCliente = {},
              const QString &IDNroped = {}, const QString &IDItem = {},
              bool MensajeInexistente = false, const QString &poClausula = {});
    bool Existe(const QString &IDTipo = {}, const QString &IDCliente = {},
                const QString &IDNroped = {}, const QString &IDItem = {},
                bool MensajeExistente = false);
    // Loads the current row of a recordset that reads PDITEMS.
    void LeerDeRecordset(const Recordset &rst) { CargoDe(rst); }
    // A blank item deletes every item of the document (the item never stands for the current
    // one here).
    bool Eliminar(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped,
                  const QString &IDItem);

protected:
    QString Aviso(bool existente, const QStringList &claves) const override;

private:
    static constexpr int kPedidas = 12;
    static constexpr int kAFacturar = 27;
    static constexpr int kFacturadas = 42;
    static constexpr int kARemitir = 57;
    static constexpr int kRemitidas = 72;
    double deTalle(int primera, int talle) const;
    void aTalle(int primera, int talle, double v);
};
