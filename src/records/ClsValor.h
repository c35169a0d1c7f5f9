/*
 * Declares the record of one value, with typed access to the 42 columns of its table. Each getter
 * and setter pair shares one fixed index into the column list built in the source file, and the
 * getter's return type has to suit the type declared there. The key methods look up, check or
 * delete a single value, Depurar deletes many at once, and the two protected overrides supply the
 * texts that name a value in messages.
 */
#pragma once

#include "RegistroBase.h"

// A value the company holds or has held (table VALOR): a cheque "C", a document "D" or a card
// coupon "T"; in portfolio "C", deposited "D" or delivered "E". Columns FECHA to RNG name the
// fund-movement line that brought it in, the "SAL" columns the line that took it out.
class ClsValor final : public RegistroBase
{
public:
    // Sets up the table, its columns and the modification stamps; the connection is not given
    // here, and Depurar needs one set before it runs.
    ClsValor();

    // Indices 0 to 2 are the key, in the same order in which Leer, Existe and Eliminar take their
    // arguments.
    QString CodValor() const { return textoDe(0); }
    void setCodValor(const QString &v) { asigno(0, v); }
    QString SucValor() const { return textoDe(1); }
    void setSucValor(const QString &v) { asigno(1, v); }
    QString NroValor() const { return textoDe(2); }
    void setNroValor(const QString &v) { asigno(2, v); }
    QDate FECEMISION() const { return fechaDe(3); }
    void setFECEMISION(const QDate &v) { asigno(3, v); }
    // The movement that brought the value in fills indices 4 to 9.
    QDate Fecha() const { return fechaDe(4); }
    void setFecha(const QDate &v) { asigno(4, v); }
    QString CODIGO() const { return textoDe(5); }
    void setCODIGO(const QString &v) { asigno(5, v); }
    QString CASA() const { return textoDe(6); }
    void setCASA(const QString &v) { asigno(6, v); }
    QString NUMERO() const { return textoDe(7); }
    void setNUMERO(const QString &v) { asigno(7, v); }
    QString Letra() const { return textoDe(8); }
    void setLetra(const QString &v) { asigno(8, v); }
    QString RNG() const { return textoDe(9); }
    void setRNG(const QString &v) { asigno(9, v); }
    // The movement that took it out fills 10 to 15 in the same order, so each column lies six
    // after its counterpart: NUMERO is 7 and NUMEROSAL is 13.
    QDate FECHASAL() const { return fechaDe(10); }
    void setFECHASAL(const QDate &v) { asigno(10, v); }
    QString CODIGOSAL() const { return textoDe(11); }
    void setCODIGOSAL(const QString &v) { asigno(11, v); }
    QString CASASAL() const { return textoDe(12); }
    void setCASASAL(const QString &v) { asigno(12, v); }
    QString NUMEROSAL() const { return textoDe(13); }
    void setNUMEROSAL(const QString &v) { asigno(13, v); }
    QString LETRASAL() const { return textoDe(14); }
    void setLETRASAL(const QString &v) { asigno(14, v); }
    QString RNGSAL() const { return textoDe(15); }
    void setRNGSAL(const QString &v) { asigno(15, v); }
    QString TALON() const { return textoDe(16); }
    void setTALON(const QString &v) { asigno(16, v); }
    QString BANCO() const { return textoDe(17); }
    void setBANCO(const QString &v) { asigno(17, v); }
    QString CLEARING() const { return textoDe(18); }
    void setCLEARING(const QString &v) { asigno(18, v); }
    QDate FVto() const { return fechaDe(19); }
    void setFVto(const QDate &v) { asigno(19, v); }
    QString CANTCUOTAS() const { return textoDe(20); }
    void setCANTCUOTAS(const QString &v) { asigno(20, v); }
    QString AUTORIZ() const { return textoDe(21); }
    void setAUTORIZ(const QString &v) { asigno(21, v); }
    double IMPLOCAL() const { return numeroDe(22); }
    void setIMPLOCAL(double v) { asigno(22, v); }
    double IMPEXTR() const { return numeroDe(23); }
    void setIMPEXTR(double v) { asigno(23, v); }
    // Origin and destination are parallel groups of three, 24 to 26 and 27 to 29, so COPORIGEN at
    // 24 answers to COPDESTINO at 27.
    QString COPORIGEN() const { return textoDe(24); }
    void setCOPORIGEN(const QString &v) { asigno(24, v); }
    QString CTAORIGEN() const { return textoDe(25); }
    void setCTAORIGEN(const QString &v) { asigno(25, v); }
    QString Origen() const { return textoDe(26); }
    void setOrigen(const QString &v) { asigno(26, v); }
    QString COPDESTINO() const { return textoDe(27); }
    void setCOPDESTINO(const QString &v) { asigno(27, v); }
    QString CTADESTINO() const { return textoDe(28); }
    void setCTADESTINO(const QString &v) { asigno(28, v); }
    QString Destino() const { return textoDe(29); }
    void setDestino(const QString &v) { asigno(29, v); }
    // This is the date Depurar compares with its range, not FECHA or FECHASAL; a value without it
    // is never purged.
    QDate FECDEN() const { return fechaDe(30); }
    void setFECDEN(const QDate &v) { asigno(30, v); }
    // A value whose CDE is "C" is kept by Depurar whatever its FECDEN, so changing this column
    // decides whether a later purge may take the row.
    QString CDE() const { return textoDe(31); }
    void setCDE(const QString &v) { asigno(31, v); }
    QString CODRECH() const { return textoDe(32); }
    void setCODRECH(const QString &v) { asigno(32, v); }
    QString CDT() const { return textoDe(33); }
    void setCDT(const QString &v) { asigno(33, v); }
    QString MONEDA() const { return textoDe(34); }
    void setMONEDA(const QString &v) { asigno(34, v); }
    QString NUMTARJ() const { return textoDe(35); }
    void setNUMTARJ(const QString &v) { asigno(35, v); }
    // Read through valor() because fechaDe returns a bare date and would lose the time of day.
    // When the column is empty the conversion yields an invalid QDateTime, so check isValid()
    // before using it.
    QDateTime FECALTA() const { return valor(36).toDateTime(); }
    void setFECALTA(const QDateTime &v) { asigno(36, v); }
    QString USUARIO() const { return textoDe(37); }
    void setUSUARIO(const QString &v) { asigno(37, v); }
    // Together with USRMODI this is the pair the constructor names to the base class as
    // modification stamps.
    QDateTime FECMODI() const { return valor(38).toDateTime(); }
    void setFECMODI(const QDateTime &v) { asigno(38, v); }
    QString USRMODI() const { return textoDe(39); }
    void setUSRMODI(const QString &v) { asigno(39, v); }
    QString CUITFIRM() const { return textoDe(40); }
    void setCUITFIRM(const QString &v) { asigno(40, v); }
    QString FILLER() const { return textoDe(41); }
    void setFILLER(const QString &v) { asigno(41, v); }

    // With all the key arguments left out, the key is the one the record already holds, so the
    // three key columns can be set first and Leer called with none.
    bool Leer(const QString &IDCodvalor = {}, const QString &IDSucvalor = {},
              const QString &IDNrovalor = {}, bool MensajeInexistente = false,
              const QString &poClausula = {});
    bool Existe(const QString &IDCodvalor = {}, const QString &IDSucvalor = {},
                const QString &IDNrovalor = {}, bool MensajeExistente = false);
    // Deletes one value whatever its CDE; the rule that spares values in portfolio belongs to
    // Depurar alone.
    bool Eliminar(const QString &IDCodvalor = {}, const QString &IDSucvalor = {},
                  const QString &IDNrovalor = {});
    // Deletes the values deposited or delivered within the dates; never one in portfolio.
    bool Depurar(const QDate &FechaDesde, const QDate &FechaHasta);

protected:
    // Aviso builds its text on this one, so a change in how the key is written shows in its
    // notices too.
    QString TextoDeClave(const QStringList &claves) const override;
    QString Aviso(bool existente, const QStringList &claves) const override;
};
