#pragma once

#include "Esquema.h"
#include "RegistroAuditado.h"

#include <vector>

// An article of the master (table ARTICULO): read by its number or by one of its other codes,
// written, its changes listed for the audit trail, its minimum and maximum stock over a set of
// deposits, and its deletion with everything that names it. Every folder that handles goods
// holds its own instance.
class ClsArticulo final : public RegistroAuditado<64>
{
public:
    ClsArticulo();
    static Esquema::Tabla Descripcion();
    // The article's own tables besides ARTICULO: its limits per deposit (DEPOSITOS), the
    // numbers its suppliers know it by (RARTPROV) and the articles that can replace it
    // (SUSTITUTOS).
    static std::vector<Esquema::Tabla> TablasPropias();
    // The 78 column names in the table's order.
    static QStringList Columnas();

    QString NUMERO() const { return textoDe(0); }
    void setNUMERO(const QString &v) { asigno(0, v); }
    QString DESCRIP() const { return textoDe(1); }
    void setDESCRIP(const QString &v) { asigno(1, v); }
    QString INVENTARIO() const { return textoDe(2); }
    void setINVENTARIO(const QString &v) { asigno(2, v); }
    QString KIT() const { return textoDe(3); }
    void setKIT(const QString &v) { asigno(3, v); }
    double STKMINIMO() const { return numeroDe(4); }
    void setSTKMINIMO(double v) { asigno(4, v); }
    double PPPML() const { return numeroDe(5); }
    void setPPPML(double v) { asigno(5, v); }
    double PPPME() const { return numeroDe(6); }
    void setPPPME(double v) { asigno(6, v); }
    QString INTERNOFIJO() const { return textoDe(7); }
    void setINTERNOFIJO(const QString &v) { asigno(7, v); }
    double INTERNOVALOR() const { return numeroDe(8); }
    void setINTERNOVALOR(double v) { asigno(8, v); }
    QString DESPACHO() const { return textoDe(9); }
    void setDESPACHO(const QString &v) { asigno(9, v); }
    QString PARTIDA() const { return textoDe(10); }
    void setPARTIDA(const QString &v) { asigno(10, v); }
    QString NROSERIE() const { return textoDe(11); }
    void setNROSERIE(const QString &v) { asigno(11, v); }
    QString ORIGEN() const { return textoDe(12); }
    void setORIGEN(const QString &v) { asigno(12, v); }
    QDate FECPPBATCH() const { return fechaDe(13); }
    void setFECPPBATCH(const QDate &v) { asigno(13, v); }
    QString MARCA() const { return textoDe(14); }
    void setMARCA(const QString &v) { asigno(14, v); }
    QString MODIFDESCR() const { return textoDe(15); }
    void setMODIFDESCR(const QString &v) { asigno(15, v); }
    QString DOBLEMED() const { return textoDe(16); }
    void setDOBLEMED(const QString &v) { asigno(16, v); }
    QString NOMMERCOSUR() const { return textoDe(17); }
    void setNOMMERCOSUR(const QString &v) { asigno(17, v); }
    QDate FECULTCPA() const { return fechaDe(18); }
    void setFECULTCPA(const QDate &v) { asigno(18, v); }
    double CANTULTCPA() const { return numeroDe(19); }
    void setCANTULTCPA(double v) { asigno(19, v); }
    double PRULTCPAML() const { return numeroDe(20); }
    void setPRULTCPAML(double v) { asigno(20, v); }
    double PRULTCPAME() const { return numeroDe(21); }
    void setPRULTCPAME(double v) { asigno(21, v); }
    QString FACTURABLE() const { return textoDe(22); }
    void setFACTURABLE(const QString &v) { asigno(22, v); }
    QString EQUIVALENC() const { return textoDe(23); }
    void setEQUIVALENC(const QString &v) { asigno(23, v); }
    QString AGRUPMIEN() const { return textoDe(24); }
    void setAGRUPMIEN(const QString &v) { asigno(24, v); }
    QString CODBARRAS() const { return textoDe(25); }
    void setCODBARRAS(const QString &v) { asigno(25, v); }
    QString PROVEEDOR() const { return textoDe(26); }
    void setPROVEEDOR(const QString &v) { asigno(26, v); }
    QString FABRICANTE() const { return textoDe(27); }
    void setFABRICANTE(const QString &v) { asigno(27, v); }
    QString PRESVENTA() const { return textoDe(28); }
    void setPRESVENTA(const QString &v) { asigno(28, v); }
    QString PRESCOMPRA() const { return textoDe(29); }
    void setPRESCOMPRA(const QString &v) { asigno(29, v); }
    QString LISTA() const { return textoDe(30); }
    void setLISTA(const QString &v) { asigno(30, v); }
    float DESCUENTO() const { return static_cast<float>(numeroDe(31)); }
    void setDESCUENTO(float v) { asigno(31, v); }
    QString IMPUESTOS() const { return textoDe(32); }
    void setIMPUESTOS(const QString &v) { asigno(32, v); }
    QString GRCOMISION() const { return textoDe(33); }
    void setGRCOMISION(const QString &v) { asigno(33, v); }
    QString TIPO() const { return textoDe(34); }
    void setTIPO(const QString &v) { asigno(34, v); }
    QString IRRELEVANT() const { return textoDe(35); }
    void setIRRELEVANT(const QString &v) { asigno(35, v); }
    QString EXISTENCIA() const { return textoDe(36); }
    void setEXISTENCIA(const QString &v) { asigno(36, v); }
    QString EXPLOSION() const { return textoDe(37); }
    void setEXPLOSION(const QString &v) { asigno(37, v); }
    QString IMPCOMPRA() const { return textoDe(38); }
    void setIMPCOMPRA(const QString &v) { asigno(38, v); }
    QString IMPVENTA() const { return textoDe(39); }
    void setIMPVENTA(const QString &v) { asigno(39, v); }
    QString CCCOMPRA() const { return textoDe(40); }
    void setCCCOMPRA(const QString &v) { asigno(40, v); }
    QString CCVENTAS() const { return textoDe(41); }
    void setCCVENTAS(const QString &v) { asigno(41, v); }
    double STKMAXIMO() const { return numeroDe(42); }
    void setSTKMAXIMO(double v) { asigno(42, v); }
    double STKREPOSIC() const { return numeroDe(43); }
    void setSTKREPOSIC(double v) { asigno(43, v); }
    QString CODTALLE() const { return textoDe(44); }
    void setCODTALLE(const QString &v) { asigno(44, v); }
    double LOTECOMPRA() const { return numeroDe(45); }
    void setLOTECOMPRA(double v) { asigno(45, v); }
    int TIEMPOREP() const { return valor(46).toInt(); }
    void setTIEMPOREP(int v) { asigno(46, v); }
    QDate FECULTVTA() const { return fechaDe(47); }
    void setFECULTVTA(const QDate &v) { asigno(47, v); }
    float MARGENCPA() const { return static_cast<float>(numeroDe(48)); }
    void setMARGENCPA(float v) { asigno(48, v); }
    double PRECIOSTD() const { return numeroDe(49); }
    void setPRECIOSTD(double v) { asigno(49, v); }
    double PRECIOREP() const { return numeroDe(50); }
    void setPRECIOREP(double v) { asigno(50, v); }
    double PPPLBATCH() const { return numeroDe(51); }
    void setPPPLBATCH(double v) { asigno(51, v); }
    double PPPEBATCH() const { return numeroDe(52); }
    void setPPPEBATCH(double v) { asigno(52, v); }
    QString IMAGEN() const { return textoDe(53); }
    void setIMAGEN(const QString &v) { asigno(53, v); }
    QString IMPCOSTVTA() const { return textoDe(54); }
    void setIMPCOSTVTA(const QString &v) { asigno(54, v); }
    QString COSCOSTVTA() const { return textoDe(55); }
    void setCOSCOSTVTA(const QString &v) { asigno(55, v); }
    QString GENERAEST() const { return textoDe(56); }
    void setGENERAEST(const QString &v) { asigno(56, v); }
    QDate FECINHAB() const { return fechaDe(57); }
    void setFECINHAB(const QDate &v) { asigno(57, v); }
    QString POSICIONARAN() const { return textoDe(58); }
    void setPOSICIONARAN(const QString &v) { asigno(58, v); }
    double FOB() const { return numeroDe(59); }
    void setFOB(double v) { asigno(59, v); }
    QString AUXILIAR1() const { return textoDe(60); }
    void setAUXILIAR1(const QString &v) { asigno(60, v); }
    QString AUXILIAR2() const { return textoDe(61); }
    void setAUXILIAR2(const QString &v) { asigno(61, v); }
    QString AUXILIAR3() const { return textoDe(62); }
    void setAUXILIAR3(const QString &v) { asigno(62, v); }
    QString AUXILIAR4() const { return textoDe(63); }
    void setAUXILIAR4(const QString &v) { asigno(63, v); }
    QString RELACION() const { return textoDe(68); }
    void setRELACION(const QString &v) { asigno(68, v); }
    QString ANCOMPRA() const { return textoDe(69); }
    void setANCOMPRA(const QString &v) { asigno(69, v); }
    QString ANVENTAS() const { return textoDe(70); }
    void setANVENTAS(const QString &v) { asigno(70, v); }
    QString ANCOSTVTA() const { return textoDe(71); }
    void setANCOSTVTA(const QString &v) { asigno(71, v); }
    double PESO() const { return numeroDe(72); }
    void setPESO(double v) { asigno(72, v); }
    double VOLUMEN() const { return numeroDe(73); }
    void setVOLUMEN(double v) { asigno(73, v); }
    int DECBULTOS() const { return valor(74).toInt(); }
    void setDECBULTOS(int v) { asigno(74, v); }
    int DECUNIDADES() const { return valor(75).toInt(); }
    void setDECUNIDADES(int v) { asigno(75, v); }
    QString CODOTRSIS() const { return textoDe(76); }
    void setCODOTRSIS(const QString &v) { asigno(76, v); }
    QString CATALOGO() const { return textoDe(77); }
    void setCATALOGO(const QString &v) { asigno(77, v); }

    // The minimum (maximum) stock over the deposits given as two-character codes one after
    // another: the article's own figure when none is given, else the sum of its DEPOSITOS rows.
    double STKMINIMODEPOSITO(const QString &depositos);
    double STKMAXIMODEPOSITO(const QString &depositos);

    // The current row of a query of articles, read by the caller as its save reads.
    void LeerDeRecordset(const Recordset &rst) { CargoDe(rst); }
    // A blank number stands for the current NUMERO.
    bool Leer(const QString &IDArticulo = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDArticulo = {}, bool MensajeExistente = false);
    // Reads the article again inside the caller's transaction, holding its row until the
    // transaction ends (PostgreSQL locks it; SQLite's transaction already holds the database),
    // so that no other workstation changes its costs between this read and the write that
    // follows. Only the columns a stock posting uses are read; the others stay as last read.
    bool LeerBloqueando(const QString &IDArticulo);
    // Reads the article for an item of a sales voucher being posted: only the columns the item
    // and the stock posting behind it use (those of LeerBloqueando, the tax code, commission
    // group, description, double-measure, kit and serial switches); the others stay at their
    // defaults. Warns as Leer does of a number not found, when asked.
    bool LeerParaVenta(const QString &IDArticulo, bool MensajeInexistente);
    // The columns LeerParaVenta selects (the number first), for a lock read of the articles a
    // sale posts that takes them too, and the keyed read itself, which the connection then
    // answers from that read's rows (clsConexion::RetengoBloqueadas).
    static QString ColumnasDeVenta();
    static const QString &LecturaDeVenta();
    // Reads the article for an item of a goods voucher (a stock movement, a production slip, an
    // inventory adjustment): the columns of LeerBloqueando, the description, size curve, both
    // presentations and the description, double-measure and serial switches; the others stay
    // at their defaults.
    bool LeerParaStock(const QString &IDArticulo);
    // The columns LeerParaStock reads, as a statement's list, for a read of several articles
    // whose rows are then taken by LeerDeRecordset, and its keyed read itself, for a caller that
    // reads the row as a save reads between its writes, or that the connection answers from a
    // lock read of those columns (clsConexion::RetengoBloqueadas).
    static QString ColumnasParaStock();
    static const QString &LecturaParaStock();
    // The same for an item of an import order reception, with the tariff position and FOB price
    // it writes besides, and the columns as a statement's list.
    bool LeerParaImportacion(const QString &IDArticulo);
    static QString ColumnasParaImportacion();
    // Finds the article by a code other than its number and reads it: the customer's or
    // supplier's own code (kind "C" or "P" with the party), the supplier numbers ("MEGO"),
    // the bar code (not under "GISP"), the equivalence, the other system's code.
    bool Buscar(const QString &codigo, const QString &tipo = {}, const QString &cliprov = {});
    // Bar code, equivalence, other system's code, then the code as the article's number.
    bool Buscar2(const QString &codigo);
    // Stamps the article's last change with the user and the time, values untouched. An article
    // another workstation deleted meanwhile takes nothing and answers false (see
    // RutinasBaseDatos::EjecutoUnRegistro), so that no price or limit is saved for it.
    bool ActualizarFechaUltModificacion(const QString &IDArticulo = {});

    // Whether nothing that must outlive the article names it: stock movements, purchase and
    // customer orders, delivery notes, dispatches, serial numbers, import orders, bills of
    // materials and requisitions. A failed query is fatal.
    bool VerificarEliminacion(const QString &IDArticulo = {}, bool MensajeEliminacion = false);
    // Deletes every row that names the article, the article itself among them, stopping at
    // the first statement that fails; the caller's transaction undoes what ran. The values
    // held are not touched.
    bool Eliminar(const QString &IDArticulo = {});

private:
    double limiteDeposito(const QString &columna, const QString &depositos, double propio,
                          const QString &titulo);
    // Reads the article whose number the first column of the query gives, if it finds a row.
    std::optional<bool> leoHallado(const QString &sentencia, const QVariantList &valores,
                                   const QString &titulo);
};
